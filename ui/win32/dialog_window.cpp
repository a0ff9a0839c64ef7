#include "ui/win32/dialog_window.h"

#include <algorithm>

#include "ui/layout.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_object.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

void DialogWindow::RunModal(const DialogDesign& design, const std::function<void()>& opened) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner_, GWLP_HINSTANCE));
    design_ = &design;
    done_ = false;
    if (!Create(instance)) return;
    controls_.Create(hwnd_, design.rows, design.rowCount, font_, dpi_);
    WidenToControls();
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
    controls_.Clear();
    design_ = nullptr;
}

// Centred over the main window, its client area the design's at the DPI.
bool DialogWindow::Create(HINSTANCE instance) {
    RegisterOwnClass(instance, design_->windowClass, Proc);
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

// The dialog as wide as its widest control needs, its margin kept, and centred again.
void DialogWindow::WidenToControls() {
    RECT client;
    GetClientRect(hwnd_, &client);
    const LONG right = std::max(client.right, controls_.RightEdge(dpi_));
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
    const DialogRow* row = controls_.RowOf(id);
    if (!row || code != (row->part == Part::Edit ? EN_CHANGE : BN_CLICKED)) return;
    RunHandler(shell_, [&] {
        if (Fire(id, IsDlgButtonChecked(hwnd_, id) == BST_CHECKED)) done_ = true;
    });
}
