#include "ui/win32/list_box.h"

#include <algorithm>

#include "platform/run_error.h"
#include "platform/win32/wide_text.h"
#include "tracklist/store.h"
#include "ui/layout.h"
#include "ui/win32/window_class.h"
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
    listBoxProc = RegisterSystemClassAs(instance, L"LISTBOX", kListBoxClass, Win32ListBox::Proc);
}

Win32ListBox::~Win32ListBox() {
    // A window that outlives this object goes on as a plain list box.
    if (hwnd_) DetachWindowObject(hwnd_);
}

// The list box was made without texts, and keeps to that; the window's style
// then says it has texts, which is what the system looks at when another
// program asks for a row's text: it then makes room for the text (as long as
// LB_GETTEXTLEN says) instead of one item's data.
void Win32ListBox::Attach(HWND hwnd, const ControlRow& row) {
    WindowControlOf<ListBox>::Attach(hwnd, row);
    SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | LBS_HASSTRINGS);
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
        case LB_GETCURSEL: return SelectsMany() ? SelectedWithCaret() : PassOn(message, wParam, lParam);
        case LB_SETCURSEL: return SelectsMany() ? SelectAlone(wParam) : PassOn(message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && SelectsMany()) {
                PassOn(LB_SETSEL, TRUE, -1);
                Fire(FormEvent::Click);
                return 0;
            }
            return PassOn(message, wParam, lParam);
        case LB_GETTEXT: return TextOf(wParam, reinterpret_cast<wchar_t*>(lParam));
        case LB_GETTEXTLEN: return TextOf(wParam, nullptr);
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

// The row's text, or with no buffer its length, in UTF-16 units; LB_ERR for a row that does not exist.
LRESULT Win32ListBox::TextOf(WPARAM row, wchar_t* buffer) const {
    if (row >= static_cast<WPARAM>(Count())) return LB_ERR;
    const std::wstring text = Wide(rows_->Row(static_cast<int>(row)));
    if (buffer) std::copy(text.c_str(), text.c_str() + text.size() + 1, buffer);
    return static_cast<LRESULT>(text.size());
}

std::string Win32ListBox::Item(int row) const {
    if (row < 0 || row >= Count()) throw ListIndexError(row);
    return rows_->Row(row);
}

// A row as the system's list box draws its texts: highlighted when selected,
// grey when the list is disabled, the focus frame on the row with the caret.
void Win32ListBox::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1) || static_cast<int>(item.itemID) >= Count()) return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = IsWindowEnabled(hwnd_) != 0;
    const std::wstring text = Wide(rows_->Row(static_cast<int>(item.itemID)));
    SetBkColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(item.hDC, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ExtTextOutW(item.hDC, item.rcItem.left + 1, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void Win32ListBox::Show(const ListRows& rows, int count) {
    // One repaint at the end: the count is all the list box keeps.
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    rows_ = &rows;
    SendMessageW(hwnd_, LB_SETCOUNT, static_cast<WPARAM>(count), 0);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// A no-data list box keeps its selection and top row over a new count, and
// paints only the rows that came into view.
void Win32ListBox::Extend(int count) {
    const LRESULT top = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0);
    const LRESULT caret = SendMessageW(hwnd_, LB_GETCARETINDEX, 0, 0);
    const std::vector<int32_t> selected = SelectedRows();
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, LB_SETCOUNT, static_cast<WPARAM>(count), 0);
    if (SelectedRows() != selected) {
        if (!SelectsMany()) SetItemIndex(selected.empty() ? -1 : selected.front());
        if (SelectsMany()) SelectRuns(RunsOf(selected));
    }
    if (caret >= 0) SendMessageW(hwnd_, LB_SETCARETINDEX, static_cast<WPARAM>(caret), FALSE);
    SendMessageW(hwnd_, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32ListBox::Changed(int row) {
    Item(row);
    RECT box;
    if (SendMessageW(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&box)) != LB_ERR)
        InvalidateRect(hwnd_, &box, FALSE);
}

void Win32ListBox::Clear() { Show(noRows_, 0); }

bool Win32ListBox::SelectsMany() const { return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & LBS_EXTENDEDSEL) != 0; }

LRESULT Win32ListBox::SelectedWithCaret() {
    const LRESULT caret = PassOn(LB_GETCARETINDEX, 0, 0);
    if (caret >= 0 && PassOn(LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0) return caret;
    int first = LB_ERR;
    return PassOn(LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first)) == 1 ? first : LB_ERR;
}

// As LB_SETCURSEL: every other row unselected, the row's caret and anchor
// set, and the list scrolled to it; -1 selects none, and another row outside
// the list changes nothing.
LRESULT Win32ListBox::SelectAlone(WPARAM row) {
    if (row == static_cast<WPARAM>(-1)) UnselectAll();
    if (row >= static_cast<WPARAM>(Count())) return LB_ERR;
    UnselectAll();
    PassOn(LB_SETSEL, TRUE, static_cast<LPARAM>(row));
    PassOn(LB_SETANCHORINDEX, row, 0);
    PassOn(LB_SETCARETINDEX, row, FALSE);
    return static_cast<LRESULT>(row);
}

// A few selected rows are unselected one by one: unselecting every row
// visits all of them, a million after a long list was shown.
void Win32ListBox::UnselectAll() {
    constexpr LRESULT kFew = 64;
    const LRESULT count = PassOn(LB_GETSELCOUNT, 0, 0);
    if (count > kFew) PassOn(LB_SETSEL, FALSE, -1);
    if (count <= 0 || count > kFew) return;
    int rows[kFew];
    const LRESULT got = PassOn(LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(rows));
    for (LRESULT i = 0; i < got; ++i) PassOn(LB_SETSEL, FALSE, rows[i]);
}

void Win32ListBox::SelectRows(const std::vector<int32_t>& rows) {
    SetItemIndex(rows.empty() ? -1 : rows.back());
    if (!SelectsMany()) return;
    const std::vector<std::pair<int32_t, int32_t>> runs = RunsOf(rows);
    if (runs.size() > kMostSelectedRuns) return;
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SelectRuns(runs);
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// Each run of neighbouring rows (ascending) as its first and last row.
std::vector<std::pair<int32_t, int32_t>> Win32ListBox::RunsOf(const std::vector<int32_t>& rows) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (const int32_t row : rows) {
        if (!runs.empty() && row == runs.back().second + 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    return runs;
}

// One call of the system's list box for each run, which costs it as much as one row does.
void Win32ListBox::SelectRuns(const std::vector<std::pair<int32_t, int32_t>>& runs) {
    for (const auto& [first, last] : runs) SendMessageW(hwnd_, LB_SELITEMRANGEEX, first, last);
}

std::vector<int32_t> Win32ListBox::SelectedRows() const {
    if (!SelectsMany()) {
        const int row = ItemIndex();
        return row >= 0 ? std::vector<int32_t>{row} : std::vector<int32_t>{};
    }
    const LRESULT count = SendMessageW(hwnd_, LB_GETSELCOUNT, 0, 0);
    // Every row, as after Ctrl+A, without the list box writing each one out.
    if (count > 0 && count == Count()) return EveryEntry(static_cast<int32_t>(count));
    std::vector<int32_t> rows(count > 0 ? static_cast<size_t>(count) : 0);
    if (!rows.empty()) SendMessageW(hwnd_, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
    return rows;
}

int Win32ListBox::ItemIndex() const { return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0)); }

void Win32ListBox::SetItemIndex(int row) { SendMessageW(hwnd_, LB_SETCURSEL, row, 0); }
