#pragma once
#include <windows.h>

// The DPI the window is shown at: its own where the system tells it
// (GetDpiForWindow, Windows 10 1607 and later), else the screen's.
int WindowDpi(HWND hwnd);

// The font of the window's design by that name, at the DPI.
HFONT CreateDesignFont(const char* name, int dpi);
