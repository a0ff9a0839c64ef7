/*
 * Paints the transport pictures from simple shapes: DrawPicture takes a picture's triangles and
 * rectangles from ShapesOf, scales their grid points to the DPI and fills them in one colour,
 * while PictureSize scales the same grid to give the matching square.
 */
#include "ui/win32/pictures.h"

#include <vector>

namespace {

constexpr int kGrid = 16;

// A picture is a few filled shapes on a 16 x 16 grid.
struct Shape {
    bool triangle;  // else a rectangle from (x1, y1) to (x2, y2)
    int x1, y1, x2, y2, x3, y3;
};

// Rectangles leave their third point at 0, 0, as DrawPicture does not read it. Picture::None gives
// an empty list, so nothing is painted.
std::vector<Shape> ShapesOf(Picture picture) {
    switch (picture) {
        case Picture::SkipBack: return {{false, 3, 3, 5, 13, 0, 0}, {true, 12, 3, 12, 13, 6, 8}};
        case Picture::Play: return {{true, 5, 2, 5, 14, 11, 8}};
        case Picture::Pause: return {{false, 4, 3, 7, 13, 0, 0}, {false, 9, 3, 12, 13, 0, 0}};
        case Picture::Stop: return {{false, 4, 4, 12, 12, 0, 0}};
        case Picture::SkipForward: return {{true, 4, 3, 4, 13, 10, 8}, {false, 11, 3, 13, 13, 0, 0}};
        case Picture::None: break;
    }
    return {};
}

}  // namespace

int PictureSize(int dpi) { return Scaled(kGrid, dpi); }

void DrawPicture(HDC dc, Picture picture, int left, int top, COLORREF colour, int dpi) {
    const auto x = [&](int at) { return left + Scaled(at, dpi); };
    const auto y = [&](int at) { return top + Scaled(at, dpi); };
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (const Shape& s : ShapesOf(picture)) {
        if (s.triangle) {
            const POINT points[] = {{x(s.x1), y(s.y1)}, {x(s.x2), y(s.y2)}, {x(s.x3), y(s.y3)}};
            Polygon(dc, points, 3);
        } else {
            const RECT box = {x(s.x1), y(s.y1), x(s.x2), y(s.y2)};
            FillRect(dc, &box, brush);
        }
    }
    // The old objects go back first, because GDI does not delete a brush or pen that is still
    // selected into a device context.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    DeleteObject(brush);
}
