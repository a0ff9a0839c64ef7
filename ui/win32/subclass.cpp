/*
 * Swaps a window's procedure through GWLP_WNDPROC, with one pointer-sized value kept beside it.
 */
#include "ui/win32/subclass.h"

WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc, LONG_PTR data) {
    // The data goes on first, so that proc finds it from its first message.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, data);
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

LONG_PTR SubclassData(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWLP_USERDATA); }

void SetWindowProc(HWND hwnd, WNDPROC proc) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}
