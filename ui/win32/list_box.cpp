#include "ui/win32/list_box.h"

#include "platform/run_error.h"
#include "platform/win32/wide_text.h"
#include "ui/layout.h"
#include "ui/win32/subclass.h"
#include "ui/win32/window_object.h"

const wchar_t* const kListBoxClass = L"TListBox";

namespace {
// The system list box's procedure, which ours passes on to.
WNDPROC listBoxProc = nullptr;

LRESULT CALLBACK SystemListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(listBoxProc, hwnd, message, wParam, lParam);
}
}  // namespace

// The system's class under a name of ours, with our procedure: a list box's
// control is on the window from WM_NCCREATE on.
void RegisterListBoxClass(HINSTANCE instance) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    GetClassInfoExW(nullptr, L"LISTBOX", &wc);
    listBoxProc = wc.lpfnWndProc;
    wc.lpfnWndProc = Win32ListBox::Proc;
    wc.hInstance = instance;
    wc.lpszClassName = kListBoxClass;
    RegisterClassExW(&wc);
}

Win32ListBox::~Win32ListBox() {
    // A window that outlives this object goes on as a plain list box.
    if (hwnd_) DetachWindowObject(hwnd_);
}

// The rows' designed height, scaled: the list box keeps its own otherwise.
void Win32ListBox::OnDpi(int dpi) { SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, Scaled(kRowHeight, dpi)); }

const WNDPROC Win32ListBox::Proc =
    ObjectWindowProc<Win32ListBox, &Win32ListBox::hwnd_, &Win32ListBox::OnMessage, SystemListBoxProc>;

LRESULT Win32ListBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN: return OnPress(message, wParam, lParam, 0);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return OnPress(message, wParam, lParam, 1);
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return OnPress(message, wParam, lParam, 2);
        case WM_LBUTTONDBLCLK:
            Fire(FormEvent::DblClick);
            return OnPress(message, wParam, lParam, 0);
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: return OnRelease(message, wParam, lParam);
        case WM_NCDESTROY: {
            const LRESULT result = PassOn(message, wParam, lParam);
            hwnd_ = nullptr;
            return result;
        }
        default: return PassOn(message, wParam, lParam);
    }
}

LRESULT Win32ListBox::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return SystemListBoxProc(hwnd_, message, wParam, lParam);
}

LRESULT Win32ListBox::OnPress(UINT message, WPARAM wParam, LPARAM lParam, int button) {
    buttonHeld_ = true;
    leftPress_ = button == 0;
    const LRESULT result = PassOn(message, wParam, lParam);
    Fire(FormEvent::MouseDown, button);
    return result;
}

LRESULT Win32ListBox::OnRelease(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = PassOn(message, wParam, lParam);
    const bool click = message == WM_LBUTTONUP && leftPress_ && Count() > 0;
    buttonHeld_ = false;
    leftPress_ = false;
    if (click) Fire(FormEvent::Click);
    Fire(FormEvent::MouseUp);
    return result;
}

void Win32ListBox::OnCommand(int code) {
    // While a button is held the release reports the click.
    if (code == LBN_SELCHANGE && !buttonHeld_) Fire(FormEvent::Click);
}

int Win32ListBox::Count() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0)); }

std::string Win32ListBox::Item(int row) const {
    const LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, row, 0);
    if (row < 0 || length == LB_ERR) throw ListIndexError(row);
    std::wstring text(length + 1, L'\0');
    text.resize(SendMessageW(hwnd_, LB_GETTEXT, row, reinterpret_cast<LPARAM>(&text[0])));
    return Utf8(text);
}

void Win32ListBox::SetItem(int row, const std::string& text) {
    Item(row);
    const bool selected = ItemIndex() == row;
    SendMessageW(hwnd_, LB_DELETESTRING, row, 0);
    SendMessageW(hwnd_, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    if (selected) SetItemIndex(row);
}

void Win32ListBox::Add(const std::string& text) {
    SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

void Win32ListBox::Clear() { SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0); }

void Win32ListBox::Fill(const std::string* rows, int count) {
    // The rows go straight to the list box's own procedure, sparing each a call
    // through ours. Ours handles only mouse messages, and those wait in the queue
    // until the fill is over.
    SetWindowProc(hwnd_, listBoxProc);
    // One repaint at the end instead of one per row.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    Clear();
    for (int i = 0; i < count; ++i) Add(rows[i]);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
    SetWindowProc(hwnd_, Proc);
}

int Win32ListBox::ItemIndex() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0)); }

void Win32ListBox::SetItemIndex(int row) { SendMessageW(hwnd_, LB_SETCURSEL, row, 0); }
