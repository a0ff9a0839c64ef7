#pragma once
#include <windows.h>

// Subclassing a control by putting a window procedure of ours in place of its
// own. The procedure and GWLP_USERDATA, where ours finds what it needs, are
// plain fields of the window, so a message through ours costs a call. (comctl32's
// SetWindowSubclass keeps its data in a window property, which Wine fetches
// from the wine server for every message.) GWLP_USERDATA of a subclassed
// control is ours alone.

// Keeps data on the window, then puts proc in place of its procedure. Returns
// the procedure replaced: proc passes it what it does not handle (CallWindowProcW).
WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc, LONG_PTR data);

// The data SubclassWindow kept on the window.
LONG_PTR SubclassData(HWND hwnd);

// Puts a procedure on the window and leaves its data: to hand the window for a
// while to the procedure ours stands in front of, then to ours again.
void SetWindowProc(HWND hwnd, WNDPROC proc);
