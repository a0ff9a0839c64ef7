#pragma once
#include <windows.h>

// A window class of ours: the arrow cursor, the button face behind it.
// Registering it again does nothing.
void RegisterOwnClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc);

// The system's class `system` under a name of ours, with our procedure, so
// that the control's object is on its window from WM_NCCREATE on. Returns
// the system's procedure, which ours passes on to.
WNDPROC RegisterSystemClassAs(HINSTANCE instance, const wchar_t* system, const wchar_t* name, WNDPROC proc);
