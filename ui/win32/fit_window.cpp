#include "ui/win32/fit_window.h"

#include "platform/win32/wide_text.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/win32/basic_controls.h"
#include "ui/win32/list_box.h"
#include "ui/win32/window_object.h"

namespace {

const wchar_t* const kFitClass = L"TFitToLength";
constexpr int kFitClientWidth = 420;
constexpr int kFitClientHeight = 410;
constexpr int kBarWidth = 100;  // the bar beside each disc's line
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

enum class Part { Label, Edit, Radio, FirstRadio, Button, DefaultButton, List, DrawnList };

struct FitRow {
    int id;  // 0 for a label that names the field after it
    Part part;
    int left, top, width, height;
    const char* text;
};

using namespace fit_id;
// In tab order; each field follows the label that names it.
const FitRow kFitLayout[] = {
    {0, Part::Label, 8, 10, 64, 13, "Length:"},
    {Preset1, Part::FirstRadio, 80, 8, 90, 17, "CD 80 min"},
    {Preset2, Part::Radio, 180, 8, 90, 17, "CD 74 min"},
    {Preset3, Part::Radio, 80, 26, 100, 17, "Tape side 45 min"},
    {Preset4, Part::Radio, 180, 26, 100, 17, "Tape side 30 min"},
    {Typed, Part::Radio, 80, 44, 150, 17, "Other (m:ss or h:mm:ss):"},
    {LengthEdit, Part::Edit, 235, 42, 70, 21, ""},
    {LengthError, Part::Label, 80, 66, 332, 13, ""},
    {0, Part::Label, 8, 88, 140, 13, "Gap before each track (s):"},
    {GapEdit, Part::Edit, 150, 85, 40, 21, ""},
    {0, Part::Label, 210, 88, 96, 13, "At most N tracks:"},
    {TracksEdit, Part::Edit, 310, 85, 50, 21, ""},
    {0, Part::Label, 8, 114, 64, 13, "How:"},
    {WayBest, Part::FirstRadio, 80, 112, 80, 17, "Best fit"},
    {WayInOrder, Part::Radio, 165, 112, 95, 17, "In list order"},
    {WayRandom, Part::Radio, 265, 112, 90, 17, "At random"},
    {0, Part::Label, 8, 134, 64, 13, "Discs:"},
    {OneDisc, Part::FirstRadio, 80, 132, 80, 17, "One disc"},
    {Split, Part::Radio, 165, 132, 150, 17, "Split the whole list"},
    {0, Part::Label, 8, 156, 120, 13, "Discs planned:"},
    {DiscList, Part::DrawnList, 8, 172, 404, 100, ""},
    {0, Part::Label, 8, 278, 120, 13, "Left out:"},
    {LeftOutList, Part::List, 8, 294, 404, 56, ""},
    {Status, Part::Label, 8, 356, 404, 13, ""},
    {FitButton, Part::DefaultButton, 8, 378, 75, 23, "&Fit"},
    {ApplyButton, Part::Button, 175, 378, 75, 23, "&Apply"},
    {SaveButton, Part::Button, 255, 378, 80, 23, "&Save discs..."},
    {CancelButton, Part::Button, 340, 378, 72, 23, "Cancel"},
};

struct PartWindow {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

PartWindow WindowOf(Part part) {
    constexpr DWORD kList = WS_VSCROLL | WS_TABSTOP | WS_GROUP | kListBoxStyle;
    switch (part) {
        case Part::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP, 0};
        case Part::Edit: return {L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Part::FirstRadio: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0};
        case Part::Radio: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case Part::Button: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0};
        case Part::DefaultButton: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0};
        case Part::List: return {kListBoxClass, kList, WS_EX_CLIENTEDGE};
        case Part::DrawnList: return {kListBoxClass, kList, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

// The dialog's controls report nothing through the form's events: the
// dialog's window passes their notifications to the dialog itself.
class NoEvents : public EventSink {
public:
    void Fire(int, FormEvent, int) override {}
};
NoEvents noEvents;

std::unique_ptr<ChildControl> MakeControl(const FitRow& row) {
    switch (row.part) {
        case Part::Label: return std::make_unique<Win32Label>(row.id, noEvents);
        case Part::Edit: return std::make_unique<Win32Edit>(row.id, noEvents);
        case Part::FirstRadio:
        case Part::Radio: return std::make_unique<Win32CheckBox>(row.id, noEvents);
        case Part::Button:
        case Part::DefaultButton: return std::make_unique<Win32Button>(row.id, noEvents);
        case Part::List:
        case Part::DrawnList: return std::make_unique<Win32ListBox>(row.id, noEvents);
    }
    return nullptr;
}

void RegisterFitClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance, kFitClass, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFitClass;
    RegisterClassExW(&wc);
}

}  // namespace

void Win32FitHost::Run(FitDialog& dialog) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE));
    RegisterFitClass(instance, Proc);
    RECT frame = {0, 0, Scaled(kFitClientWidth, dpi_), Scaled(kFitClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_DLGMODALFRAME);
    RECT owner;
    GetWindowRect(owner_, &owner);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = owner.left + ((owner.right - owner.left) - width) / 2;
    const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
    done_ = false;
    if (!CreateWindowExW(WS_EX_DLGMODALFRAME, kFitClass, L"Fit to length", kStyle, left, top, width, height, owner_,
                         nullptr, instance, this))
        return;
    CreateControls(instance);
    Wire(dialog);
    dialog_ = &dialog;
    EnableWindow(owner_, FALSE);
    shell_.SetOwner(hwnd_);
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(Find(Preset1)->Handle());
    RunHandler(shell_, [&] { dialog.Open(); });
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
    shell_.SetOwner(owner_);
    EnableWindow(owner_, TRUE);
    DestroyWindow(hwnd_);
    SetActiveWindow(owner_);
    controls_.clear();
    dialog_ = nullptr;
}

void Win32FitHost::CreateControls(HINSTANCE instance) {
    for (const FitRow& row : kFitLayout) {
        std::unique_ptr<ChildControl> control = MakeControl(row);
        const PartWindow kind = WindowOf(row.part);
        HWND hwnd = CreateWindowExW(kind.exStyle, kind.windowClass, Wide(row.text).c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                    Scaled(row.left, dpi_), Scaled(row.top, dpi_), Scaled(row.width, dpi_),
                                    Scaled(row.height, dpi_), hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                    instance, control.get());
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        const ControlRow layoutRow = {row.id, Kind::Label, 0, row.left, row.top, row.width, row.height, row.text, 0,
                                      FixedSize, Picture::None};
        control->Attach(hwnd, layoutRow);
        control->OnDpi(dpi_);
        controls_.push_back(std::move(control));
    }
}

void Win32FitHost::Wire(FitDialog& dialog) {
    for (int i = 0; i < 4; ++i) dialog.Presets[i] = As<CheckBox>(Preset1 + i);
    for (int i = 0; i < 3; ++i) dialog.Ways[i] = As<CheckBox>(WayBest + i);
    for (int i = 0; i < 2; ++i) dialog.Discs[i] = As<CheckBox>(OneDisc + i);
    dialog.Typed = As<CheckBox>(Typed);
    dialog.LengthEdit = As<Control>(LengthEdit);
    dialog.LengthError = As<Control>(LengthError);
    dialog.GapEdit = As<Control>(GapEdit);
    dialog.TracksEdit = As<Control>(TracksEdit);
    dialog.DiscList = As<ListBox>(DiscList);
    dialog.LeftOutList = As<ListBox>(LeftOutList);
    dialog.Status = As<Control>(Status);
    dialog.ApplyButton = As<Control>(ApplyButton);
    dialog.SaveButton = As<Control>(SaveButton);
}

ChildControl* Win32FitHost::Find(int id) const {
    for (const auto& control : controls_)
        if (id != 0 && control->Id() == id) return control.get();
    return nullptr;
}

const WNDPROC Win32FitHost::Proc = ObjectWindowProc<Win32FitHost, &Win32FitHost::hwnd_, &Win32FitHost::OnMessage>;

LRESULT Win32FitHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_DRAWITEM: {
            const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (static_cast<int>(item.CtlID) == fit_id::DiscList)
                DrawDisc(item);
            else if (ChildControl* list = Find(static_cast<int>(item.CtlID)))
                list->OnDrawItem(item);
            return TRUE;
        }
        case WM_CLOSE: done_ = true; return 0;
        case WM_NCDESTROY:
            DetachWindowObject(hwnd_);
            hwnd_ = nullptr;
            return 0;
        default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

// Buttons and radio buttons count when clicked, edit fields when changed; Esc
// is Cancel and Enter is Fit, as the dialog manager reports them.
void Win32FitHost::OnCommand(int id, int code) {
    if (!dialog_) return;
    if (id == IDCANCEL) id = CancelButton, code = BN_CLICKED;
    if (id == IDOK) id = FitButton, code = BN_CLICKED;
    const bool edit = id == LengthEdit || id == GapEdit || id == TracksEdit;
    if (edit ? code != EN_CHANGE : code != BN_CLICKED) return;
    RunHandler(shell_, [&] {
        if (dialog_->Fire(id)) done_ = true;
    });
}

// A disc's line, and beside it a bar as full as the disc.
void Win32FitHost::DrawDisc(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1) || !dialog_) return;
    HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int bar = Scaled(kBarWidth, dpi_);
    RECT text = item.rcItem;
    text.left += Scaled(2, dpi_);
    text.right -= bar + Scaled(8, dpi_);
    const std::wstring line = Wide(As<ListBox>(DiscList)->Item(static_cast<int>(item.itemID)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RECT frame = {item.rcItem.right - bar - Scaled(4, dpi_), item.rcItem.top + 2, item.rcItem.right - Scaled(4, dpi_),
                  item.rcItem.bottom - 2};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
    const std::vector<int>& fullness = dialog_->Fullness();
    const int filled = item.itemID < fullness.size() ? fullness[item.itemID] : 0;
    RECT fill = {frame.left + 1, frame.top + 1, frame.left + 1 + (frame.right - frame.left - 2) * filled / 1000,
                 frame.bottom - 1};
    FillRect(dc, &fill, GetSysColorBrush(COLOR_HIGHLIGHT));
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}
