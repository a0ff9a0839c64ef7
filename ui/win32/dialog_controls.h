#pragma once
#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/win32/child_control.h"

// The controls of a dialog of ours, made from its table in one loop: the
// table's rows in tab order, at the design's places scaled to the DPI, in
// the dialog's font.

enum class Part { Label, Edit, Radio, FirstRadio, CheckBox, Button, DefaultButton, List, DrawnList, Group };

struct DialogRow {
    int id;  // 0 for a label that names the field after it
    Part part;
    int left, top, width, height;
    const char* text;
};

class DialogControls {
public:
    // A caption is never clipped: where the design's width is too narrow for
    // its text in the font (a wider system font, another language), the
    // control grows to the text, and the controls right of it on its line move
    // along. A group box lies under the controls it frames.
    void Create(HWND parent, const DialogRow* rows, size_t rowCount, HFONT font, int dpi);
    void Clear();
    ChildControl* Find(int id) const;
    const DialogRow* RowOf(int id) const;
    // The right edge the controls need in the parent's client area, the design's margin kept.
    LONG RightEdge(int dpi) const;

private:
    HWND parent_ = nullptr;
    const DialogRow* rows_ = nullptr;
    size_t rowCount_ = 0;
    std::vector<std::unique_ptr<ChildControl>> controls_;
};
