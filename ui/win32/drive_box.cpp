#include "ui/win32/drive_box.h"

#include <cctype>

namespace {

char CurrentDrive() {
    char dir[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    return static_cast<char>(std::tolower(static_cast<unsigned char>(dir[0])));
}

}  // namespace

void Win32DriveBox::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    // The selection field keeps the designed height; the list drops below it.
    SendMessageA(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), layoutRow.height - 6);
    const DWORD drives = GetLogicalDrives();
    const char current = CurrentDrive();
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (1u << i))) continue;
        const char letter = static_cast<char>('a' + i);
        const std::string text{letter, ':'};
        const LRESULT row = SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (letter == current) SendMessageA(hwnd, CB_SETCURSEL, row, 0);
    }
}

void Win32DriveBox::OnCommand(int code) {
    if (code == CBN_SELCHANGE) Fire(FormEvent::Change);
}

char Win32DriveBox::Drive() const {
    const LRESULT row = SendMessageA(hwnd_, CB_GETCURSEL, 0, 0);
    if (row == CB_ERR) return CurrentDrive();
    char text[4] = {};  // "c:"
    SendMessageA(hwnd_, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text[0];
}
