// The baseline of the start-up benchmarks: the smallest Win32 program that
// shows a window and runs a message loop. With arguments it also has a plain
// LISTBOX where the window has ListBox1 (same place, styles, font and control
// ID), filled before the window is shown:
//   baseline_window_win32.exe none                 the list box, empty
//   baseline_window_win32.exe find FILE            a row for each line of FILE (but the
//   baseline_window_win32.exe attributes FILE      last) that names a file, less its last
//   baseline_window_win32.exe read FILE            character, looked up by FindFirstFileA
//                                                  or by GetFileAttributesExA, or opened
//                                                  with its first 4 KB read
#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/temp_dir.h"
#include "ui/control_ids.h"
#include "ui/layout.h"

namespace {

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool FoundByFind(const std::string& path) {
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(path.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return false;
    FindClose(h);
    return true;
}

bool FoundByAttributes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
}

bool FoundByReading(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char head[4096];
    DWORD got = 0;
    ReadFile(h, head, sizeof head, &got, nullptr);
    CloseHandle(h);
    return true;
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

void AddListBox(HWND form, HINSTANCE instance, const std::vector<std::string>& rows) {
    HFONT font = CreateFontA(kForm.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             kForm.fontName);
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                272, 0, 353, 329, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(cid::ListBox1)),
                                instance, nullptr);
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& row : rows) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "Tform1";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowA("Tform1", "baseline", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 111, 56,
                              640, 480, nullptr, nullptr, instance, nullptr);
    const std::string arguments = commandLine;
    const size_t space = arguments.find(' ');
    const std::string how = arguments.substr(0, space);
    const std::string file = space == std::string::npos ? "" : arguments.substr(space + 1);
    if (how == "none") AddListBox(hwnd, instance, {});
    if (how == "find") AddListBox(hwnd, instance, FoundRows(file, FoundByFind));
    if (how == "attributes") AddListBox(hwnd, instance, FoundRows(file, FoundByAttributes));
    if (how == "read") AddListBox(hwnd, instance, FoundRows(file, FoundByReading));
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
