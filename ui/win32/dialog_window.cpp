#include "ui/win32/dialog_window.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/win32/basic_controls.h"
#include "ui/win32/list_box.h"
#include "ui/win32/window_object.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct DialogPartWindow {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

DialogPartWindow DialogWindowOf(Part part) {
    constexpr DWORD kList = WS_VSCROLL | WS_TABSTOP | WS_GROUP | kListBoxStyle;
    switch (part) {
        case Part::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP, 0};
        case Part::Edit: return {L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Part::FirstRadio: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0};
        case Part::Radio: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case Part::CheckBox: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0};
        case Part::Button: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0};
        case Part::DefaultButton: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0};
        case Part::List:
        case Part::DrawnList: return {kListBoxClass, kList, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

// A dialog's controls report nothing through the form's events: the dialog's
// window passes their notifications to the dialog itself.
class NoDialogEvents : public EventSink {
public:
    void Fire(int, FormEvent, int) override {}
};
NoDialogEvents noDialogEvents;

std::unique_ptr<ChildControl> MakeDialogControl(const DialogRow& row) {
    switch (row.part) {
        case Part::Label: return std::make_unique<Win32Label>(row.id, noDialogEvents);
        case Part::Edit: return std::make_unique<Win32Edit>(row.id, noDialogEvents);
        case Part::FirstRadio:
        case Part::Radio:
        case Part::CheckBox: return std::make_unique<Win32CheckBox>(row.id, noDialogEvents);
        case Part::Button:
        case Part::DefaultButton: return std::make_unique<Win32Button>(row.id, noDialogEvents);
        case Part::List:
        case Part::DrawnList: return std::make_unique<Win32ListBox>(row.id, noDialogEvents);
    }
    return nullptr;
}

void RegisterDialogClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance, name, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

}  // namespace

void DialogWindow::RunModal(const DialogDesign& design, const std::function<void()>& opened) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE));
    design_ = &design;
    done_ = false;
    if (!Create(instance)) return;
    CreateControls(instance);
    EnableWindow(owner_, FALSE);
    shell_.SetOwner(hwnd_);
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(Find(design.firstFocus)->Handle());
    RunHandler(shell_, opened);
    TakeMessages();
    shell_.SetOwner(owner_);
    EnableWindow(owner_, TRUE);
    DestroyWindow(hwnd_);
    SetActiveWindow(owner_);
    controls_.clear();
    design_ = nullptr;
}

// Centred over the main window, its client area the design's at the DPI.
bool DialogWindow::Create(HINSTANCE instance) {
    RegisterDialogClass(instance, design_->windowClass, Proc);
    RECT frame = {0, 0, Scaled(design_->clientWidth, dpi_), Scaled(design_->clientHeight, dpi_)};
    AdjustWindowRectEx(&frame, kDialogStyle, FALSE, WS_EX_DLGMODALFRAME);
    RECT owner;
    GetWindowRect(owner_, &owner);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = owner.left + ((owner.right - owner.left) - width) / 2;
    const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
    return CreateWindowExW(WS_EX_DLGMODALFRAME, design_->windowClass, design_->title, kDialogStyle, left, top, width,
                           height, owner_, nullptr, instance, this) != nullptr;
}

void DialogWindow::CreateControls(HINSTANCE instance) {
    for (size_t i = 0; i < design_->rowCount; ++i) {
        const DialogRow& row = design_->rows[i];
        std::unique_ptr<ChildControl> control = MakeDialogControl(row);
        const DialogPartWindow kind = DialogWindowOf(row.part);
        const int width = WidthFor(row);
        HWND hwnd = CreateWindowExW(kind.exStyle, kind.windowClass, Wide(row.text).c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                    Scaled(row.left, dpi_), Scaled(row.top, dpi_), Scaled(width, dpi_),
                                    Scaled(row.height, dpi_), hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                    instance, control.get());
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        const ControlRow layoutRow = {row.id, Kind::Label, 0, row.left, row.top, width, row.height, row.text, 0,
                                      FixedSize, Picture::None};
        control->Attach(hwnd, layoutRow);
        control->OnDpi(dpi_);
        controls_.push_back(std::move(control));
    }
    WidenToControls();
}

// A caption is never clipped: where the design's width is too narrow for its
// text in the dialog's font (a wider system font, another language), the
// control grows to the text. In the design's units, rounded up.
int DialogWindow::WidthFor(const DialogRow& row) const {
    int room = 0;  // beside the text: a button's margins, a check box's box
    switch (row.part) {
        case Part::Label: break;
        case Part::FirstRadio:
        case Part::Radio:
        case Part::CheckBox: room = GetSystemMetrics(SM_CXMENUCHECK) * dpi_ / kDesignDpi + Scaled(6, dpi_); break;
        case Part::Button:
        case Part::DefaultButton: room = Scaled(12, dpi_); break;
        default: return row.width;
    }
    HDC dc = GetDC(hwnd_);
    const HGDIOBJ old = SelectObject(dc, font_);
    RECT text = {0, 0, 0, 0};
    const UINT prefix = row.part == Part::Label ? DT_NOPREFIX : 0;  // labels show '&' as it is
    DrawTextW(dc, Wide(row.text).c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE | prefix);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    const int needed = static_cast<int>(text.right) + room;
    return std::max(row.width, (needed * kDesignDpi + dpi_ - 1) / dpi_);
}

// The dialog as wide as its widest control needs, its margin kept, and centred again.
void DialogWindow::WidenToControls() {
    RECT client;
    GetClientRect(hwnd_, &client);
    LONG right = client.right;
    for (const auto& control : controls_) {
        RECT box;
        GetWindowRect(control->Handle(), &box);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&box), 2);
        right = std::max(right, box.right + Scaled(8, dpi_));
    }
    if (right == client.right) return;
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    const int grow = static_cast<int>(right - client.right);
    SetWindowPos(hwnd_, nullptr, frame.left - grow / 2, frame.top, frame.right - frame.left + grow,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tab, the arrow keys and the mnemonics move between the controls; a quit
// message ends the dialog and goes on to the main loop.
void DialogWindow::TakeMessages() {
    MSG msg;
    while (!done_) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (IsDialogMessageW(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

ChildControl* DialogWindow::Find(int id) const {
    for (const auto& control : controls_)
        if (id != 0 && control->Id() == id) return control.get();
    return nullptr;
}

const DialogRow* DialogWindow::RowOf(int id) const {
    for (size_t i = 0; design_ && i < design_->rowCount; ++i)
        if (id != 0 && design_->rows[i].id == id) return &design_->rows[i];
    return nullptr;
}

void DialogWindow::DrawItem(const DRAWITEMSTRUCT& item) {
    if (ChildControl* list = Find(static_cast<int>(item.CtlID))) list->OnDrawItem(item);
}

const WNDPROC DialogWindow::Proc = ObjectWindowProc<DialogWindow, &DialogWindow::hwnd_, &DialogWindow::OnMessage>;

LRESULT DialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_DRAWITEM: DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CLOSE: OnCommand(IDCANCEL, BN_CLICKED); return 0;
        case WM_NCDESTROY:
            DetachWindowObject(hwnd_);
            hwnd_ = nullptr;
            return 0;
        default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

// Buttons, radio buttons and check boxes count when clicked, edit fields when
// changed; Esc is the cancel button and Enter the default one, as the dialog
// manager reports them.
void DialogWindow::OnCommand(int id, int code) {
    if (!design_) return;
    if (id == IDCANCEL) id = design_->cancelButton, code = BN_CLICKED;
    if (id == IDOK) id = design_->defaultButton, code = BN_CLICKED;
    const DialogRow* row = RowOf(id);
    if (!row || code != (row->part == Part::Edit ? EN_CHANGE : BN_CLICKED)) return;
    RunHandler(shell_, [&] {
        if (Fire(id, IsDlgButtonChecked(hwnd_, id) == BST_CHECKED)) done_ = true;
    });
}
