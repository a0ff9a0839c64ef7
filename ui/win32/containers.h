#pragma once
#include <windows.h>

// Panels and the group box hold controls of their own. The notifications of
// those controls reach the container first; it passes them on to the main
// window, which hands them to the control that sent them.

// Window class of the panels: a plain area with its bevels.
extern const wchar_t* const kPanelClass;
void RegisterPanelClass(HINSTANCE instance);

// Sets the bevels of a panel (LayoutFlag bits).
void SetPanelBevels(HWND panel, unsigned flags);

// Makes a group box pass its children's notifications on.
void ForwardChildNotifications(HWND groupBox);
