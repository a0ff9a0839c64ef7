// The baseline of the start-up benchmarks: the smallest Win32 program that
// shows a window and runs a message loop. With arguments it also has a plain
// LISTBOX where the window has ListBox1 (same place, styles, font and control
// ID), filled before the window is shown:
//   baseline_window_win32.exe none                 the list box, empty
//   baseline_window_win32.exe find FILE            a row for each line of FILE (but the
//   baseline_window_win32.exe attributes FILE      last) that names a file, less its last
//   baseline_window_win32.exe read FILE            character, looked up by FindFirstFileW
//                                                  or by GetFileAttributesExW, or opened
//                                                  with its first 4 KB read (the paths in UTF-8)
//   baseline_window_win32.exe nodata FILE          the rows looked up by GetFileAttributesExW,
//                                                  in a no-data list box told their count,
//                                                  which draws the visible ones
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/bench_util.h"
#include "tests/wine/temp_dir.h"
#include "ui/control_ids.h"
#include "ui/layout.h"

namespace {

// The rows a no-data list box draws.
std::vector<std::string> drawnRows;

void DrawRow(const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID >= drawnRows.size()) return;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring text = bench::PlatformWide(drawnRows[item.itemID]);
    RECT box = item.rcItem;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &box, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_DRAWITEM) {
        DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool FoundByFind(const std::string& path) {
    WIN32_FIND_DATAW data;
    HANDLE h = FindFirstFileW(bench::PlatformWide(path).c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return false;
    FindClose(h);
    return true;
}

bool FoundByAttributes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(bench::PlatformWide(path).c_str(), GetFileExInfoStandard, &data) != 0;
}

// The rows: every line but the last that names a file, without its last character.
std::vector<std::string> FoundRows(const std::string& file, bool (*found)(const std::string&)) {
    const std::string text = ReadWholeFile(file);
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        if (text.find("\r\n", end + 2) == std::string::npos) break;  // the options line
        const std::string path = text.substr(start, end - start - 1);
        if (found(path)) rows.push_back(path + " [00:01]");
    }
    return rows;
}

// The list box in ListBox1's place: a plain one holding the rows, or a no-data one told their count.
void AddListBox(HWND form, HINSTANCE instance, std::vector<std::string> rows, bool noData = false) {
    HFONT font = CreateFontW(kForm.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             bench::PlatformWide(kForm.namesFontName).c_str());
    const DWORD kept = noData ? LBS_NODATA | LBS_OWNERDRAWFIXED : LBS_HASSTRINGS;
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | kept | LBS_NOINTEGRALHEIGHT,
                                272, 0, 353, 329, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id::ListBox1)),
                                instance, nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!noData) return bench::BareRefill(list, rows);
    drawnRows = std::move(rows);
    bench::BareSetCount(list, drawnRows.size());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"Tform1";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowW(L"Tform1", L"baseline", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 111, 56,
                              640, 480, nullptr, nullptr, instance, nullptr);
    const std::string arguments = commandLine;
    const size_t space = arguments.find(' ');
    const std::string how = arguments.substr(0, space);
    const std::string file = space == std::string::npos ? "" : arguments.substr(space + 1);
    if (how == "none") AddListBox(hwnd, instance, {});
    if (how == "find") AddListBox(hwnd, instance, FoundRows(file, FoundByFind));
    if (how == "attributes") AddListBox(hwnd, instance, FoundRows(file, FoundByAttributes));
    if (how == "read") AddListBox(hwnd, instance, FoundRows(file, bench::ReadHead));
    if (how == "nodata") AddListBox(hwnd, instance, FoundRows(file, FoundByAttributes), true);
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
