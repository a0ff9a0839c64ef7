#include <windows.h>
#include <commctrl.h>

#include "platform/win32/wide_text.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"

namespace uidriver {

namespace {

struct IdSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<IdSearch*>(param);
    if (GetDlgCtrlID(hwnd) != search->id) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

HWND Control(HWND form, int id) {
    IdSearch search = {id, nullptr};
    EnumChildWindows(form, MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Control(HWND form, const char* name) { return Control(form, control_id::ByName(name)); }

std::string Text(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(length + 1, L'\0');
    text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0])));
    return Utf8(text);
}

void SetText(HWND window, const std::string& text) {
    const std::wstring wide = Wide(text);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

bool Enabled(HWND window) { return IsWindowEnabled(window) != 0; }

bool TakesInput(HWND window) {
    for (HWND w = window; w; w = GetParent(w))
        if (!IsWindowEnabled(w)) return false;
    return true;
}

bool Visible(HWND window) { return IsWindowVisible(window) != 0; }

bool Checked(HWND checkBox) { return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

namespace {

// LB_GETTEXT takes no buffer size, and the program may put a longer text into
// a row between LB_GETTEXTLEN and LB_GETTEXT: the buffer leaves this much room
// beyond the length asked for, far more than any row the program shows.
constexpr size_t kRowRoom = 32768;

// Reads one row; false when it went away or grew while it was read.
bool ReadRow(HWND listBox, LRESULT row, std::vector<wchar_t>& buffer, std::string& text) {
    const LRESULT length = SendMessageW(listBox, LB_GETTEXTLEN, row, 0);
    if (length == LB_ERR) return false;
    if (static_cast<size_t>(length) + kRowRoom > buffer.size()) buffer.resize(length + kRowRoom);
    const LRESULT got = SendMessageW(listBox, LB_GETTEXT, row, reinterpret_cast<LPARAM>(buffer.data()));
    if (got == LB_ERR || got > length) return false;
    text = Utf8(std::wstring(buffer.data(), got));
    return true;
}

// Reads every row; false when a row went away or grew while they were read.
bool ReadRows(HWND listBox, std::vector<std::string>& rows) {
    rows.clear();
    std::vector<wchar_t> buffer(kRowRoom);
    const LRESULT count = SendMessageW(listBox, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string text;
        if (!ReadRow(listBox, i, buffer, text)) return false;
        rows.push_back(std::move(text));
    }
    return true;
}

}  // namespace

std::vector<std::string> Rows(HWND listBox) {
    // The program may be refilling the list while it is read: read it again then.
    std::vector<std::string> rows;
    for (int attempt = 0; attempt < 100 && !ReadRows(listBox, rows); ++attempt) Sleep(10);
    return rows;
}

int RowCount(HWND listBox) { return static_cast<int>(SendMessageW(listBox, LB_GETCOUNT, 0, 0)); }

std::string Row(HWND listBox, int row) {
    std::vector<wchar_t> buffer(kRowRoom);
    std::string text;
    return ReadRow(listBox, row, buffer, text) ? text : std::string();
}

int Selection(HWND listBox) { return static_cast<int>(SendMessageW(listBox, LB_GETCURSEL, 0, 0)); }

int TrackPosition(HWND trackBar) { return static_cast<int>(SendMessageW(trackBar, TBM_GETPOS, 0, 0)); }

RECT ScreenRect(HWND window) {
    RECT box;
    GetWindowRect(window, &box);
    return box;
}

}  // namespace uidriver
