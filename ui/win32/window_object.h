#pragma once
#include <windows.h>

// How a window of one of our classes reaches the C++ object behind it. The
// object goes to CreateWindowExW as its creation parameter (lpParam), as a
// pointer to the class its window procedure names; at WM_NCCREATE the procedure
// keeps it in GWLP_USERDATA and gives it its window, so that the object handles
// that message and every one after. A message before WM_NCCREATE (a top-level
// window gets WM_GETMINMAXINFO first) or after DetachWindowObject finds none.

// The window's object, or nullptr; handle is the object's member that holds its window.
template <class T>
T* WindowObject(HWND hwnd, UINT message, LPARAM lParam, HWND T::*handle) {
    if (message != WM_NCCREATE) return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    auto* object = static_cast<T*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    object->*handle = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return object;
}

// The window procedure of a class whose windows have objects of T: each message
// goes to the object's onMessage, and one that finds no object to `unowned`.
// handle is as above; it may be a member of a base of T, the object then being
// created as a pointer to that base.
template <class T, auto handle, LRESULT (T::*onMessage)(UINT, WPARAM, LPARAM), WNDPROC unowned = DefWindowProcW>
LRESULT CALLBACK ObjectWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* object = static_cast<T*>(WindowObject(hwnd, message, lParam, handle));
    if (!object) return unowned(hwnd, message, wParam, lParam);
    return (object->*onMessage)(message, wParam, lParam);
}

// The window goes on without its object.
inline void DetachWindowObject(HWND hwnd) { SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); }
