#pragma once
#include <windows.h>

#include "ui/layout.h"

// Draws a transport button's 16 x 16 picture with its top left corner at (left, top).
void DrawPicture(HDC dc, Picture picture, int left, int top, COLORREF colour);
