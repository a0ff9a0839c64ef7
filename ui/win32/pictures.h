#pragma once
#include <windows.h>

#include "ui/layout.h"

// The side of a transport button's square picture at the DPI.
int PictureSize(int dpi);
// Draws a transport button's picture, designed on a 16 x 16 grid and scaled to
// the DPI, with its top left corner at (left, top).
void DrawPicture(HDC dc, Picture picture, int left, int top, COLORREF colour, int dpi);
