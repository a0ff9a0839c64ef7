/*
 * Reads and writes a window's text, converting between the wide strings Win32 takes and UTF-8.
 */
#include "ui/win32/child_control.h"

#include "platform/win32/wide_text.h"

std::string WindowText(HWND hwnd) {
    std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
    // The count returned leaves out the terminating null, so resizing trims it.
    text.resize(GetWindowTextW(hwnd, &text[0], static_cast<int>(text.size())));
    return Utf8(text);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& text) { SetWindowTextW(hwnd, Wide(text).c_str()); }
