/*
 * Registers window classes that run the caller's procedure, either built from scratch or copied
 * from a system class.
 */
#include "ui/win32/window_class.h"

void RegisterOwnClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance, name, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

WNDPROC RegisterSystemClassAs(HINSTANCE instance, const wchar_t* system, const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // The copy brings the system class's style and extra window bytes, which its procedure relies
    // on.
    GetClassInfoExW(nullptr, system, &wc);
    const WNDPROC systemProc = wc.lpfnWndProc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
    return systemProc;
}
