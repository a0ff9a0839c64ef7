#include "ui/win32/drive_box.h"

#include "ui/directories.h"

void Win32DriveBox::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    // The selection field keeps the designed height; the list drops below it.
    SendMessageA(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), layoutRow.height - 6);
    const DriveRows drives = DriveBoxRows(files_);
    for (const std::string& row : drives.rows) SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    SendMessageA(hwnd, CB_SETCURSEL, drives.current, 0);
}

void Win32DriveBox::OnCommand(int code) {
    if (code == CBN_SELCHANGE) Fire(FormEvent::Change);
}

char Win32DriveBox::Drive() const {
    const LRESULT row = SendMessageA(hwnd_, CB_GETCURSEL, 0, 0);
    if (row == CB_ERR) return LowerCase(files_.CurrentDirectory().substr(0, 1))[0];
    char text[4] = {};  // "c:"
    SendMessageA(hwnd_, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text[0];
}
