/*
 * Fills a drop-down list with the drives and reads the chosen one back as a letter. Attach keeps
 * the designed height, so it has to run before OnDpi, which scales it.
 */
#include "ui/win32/drive_box.h"

#include "platform/text_path.h"
#include "platform/win32/wide_text.h"
#include "ui/directories.h"

void Win32DriveBox::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    height_ = layoutRow.height;
    const DriveRows drives = DriveBoxRows(files_);
    for (const std::string& row : drives.rows) SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(row).c_str()));
    // Selecting from code sends no CBN_SELCHANGE, so filling the box reports no change.
    SendMessageW(hwnd, CB_SETCURSEL, drives.current, 0);
}

// The selection field keeps the designed height, scaled; the list drops below it.
void Win32DriveBox::OnDpi(int dpi) {
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Scaled(height_, dpi) - 6);
}

void Win32DriveBox::OnCommand(int code) {
    if (code == CBN_SELCHANGE) Fire(FormEvent::Change);
}

char Win32DriveBox::Drive() const {
    const LRESULT row = SendMessageW(hwnd_, CB_GETCURSEL, 0, 0);
    if (row == CB_ERR) return LowerCase(files_.CurrentDirectory().substr(0, 1))[0];
    const LRESULT length = SendMessageW(hwnd_, CB_GETLBTEXTLEN, row, 0);
    // One more than the length, for the closing null; when the text cannot be read, the one zero
    // character is what is returned.
    std::wstring text(length > 0 ? length + 1 : 1, L'\0');  // "c:"
    SendMessageW(hwnd_, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(&text[0]));
    return static_cast<char>(text[0]);
}
