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

// The window goes on without its object.
inline void DetachWindowObject(HWND hwnd) { SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0); }
