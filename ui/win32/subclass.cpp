#include "ui/win32/subclass.h"

WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc, LONG_PTR data) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, data);
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

LONG_PTR SubclassData(HWND hwnd) { return GetWindowLongPtrA(hwnd, GWLP_USERDATA); }

void SetWindowProc(HWND hwnd, WNDPROC proc) {
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

void UnsubclassWindow(HWND hwnd, WNDPROC previous) {
    SetWindowProc(hwnd, previous);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
}
