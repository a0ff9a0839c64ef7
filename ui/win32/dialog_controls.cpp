/*
 * Turns a table of dialog rows into child windows with a control object for each. Create measures
 * all captions first, moves the left edges to make room, and then makes, attaches and scales the
 * controls one by one. The table is kept by pointer and not copied, so it must stay in place until
 * Clear. Lookups by ID go to the control objects or to the rows, while RightEdge measures the
 * actual windows.
 */
#include "ui/win32/dialog_controls.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/win32/basic_controls.h"
#include "ui/win32/list_box.h"

namespace {

struct DialogPartWindow {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

// WS_GROUP on every part but Radio bounds the radio groups: a group runs from its FirstRadio to
// the next control with that style. Within it the arrow keys move and a click clears the other
// buttons. A plain Radio with WS_GROUP would start a group of its own.
DialogPartWindow DialogWindowOf(Part part) {
    constexpr DWORD kList = WS_VSCROLL | WS_TABSTOP | WS_GROUP | kListBoxStyle;
    switch (part) {
        case Part::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP, 0};
        case Part::Edit: return {L"EDIT", WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Part::FirstRadio: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0};
        case Part::Radio: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case Part::CheckBox: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0};
        case Part::Button: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0};
        case Part::DefaultButton: return {L"BUTTON", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0};
        case Part::List:
        case Part::DrawnList: return {kListBoxClass, kList, WS_EX_CLIENTEDGE};
        case Part::Group: return {L"BUTTON", WS_GROUP | BS_GROUPBOX, 0};
    }
    return {L"STATIC", 0, 0};
}

// A dialog's controls report nothing through the form's events: the dialog's
// window passes their notifications to the dialog itself.
class NoDialogEvents : public EventSink {
public:
    void Fire(int, FormEvent, int) override {}
};
// One object serves all dialogs: it has no state, and being static it outlives the controls that
// refer to it.
NoDialogEvents noDialogEvents;

std::unique_ptr<ChildControl> MakeDialogControl(const DialogRow& row) {
    switch (row.part) {
        case Part::Label: return std::make_unique<Win32Label>(row.id, noDialogEvents);
        case Part::Edit: return std::make_unique<Win32Edit>(row.id, noDialogEvents);
        case Part::FirstRadio:
        case Part::Radio:
        case Part::CheckBox: return std::make_unique<Win32CheckBox>(row.id, noDialogEvents);
        case Part::Button:
        case Part::DefaultButton: return std::make_unique<Win32Button>(row.id, noDialogEvents);
        case Part::List:
        case Part::DrawnList: return std::make_unique<Win32ListBox>(row.id, noDialogEvents);
        // A group box needs no behaviour beyond the base class, which holds its ID and window.
        case Part::Group: return std::make_unique<ChildControl>(row.id, noDialogEvents);
    }
    return nullptr;
}

// The row's width in the design's units, rounded up: the design's, or its
// caption's in the font where that is wider.
int WidthFor(HWND parent, HFONT font, int dpi, const DialogRow& row) {
    int room = 0;  // beside the text: a button's margins, a check box's box
    switch (row.part) {
        case Part::Label: break;
        case Part::FirstRadio:
        case Part::Radio:
        case Part::CheckBox: room = GetSystemMetrics(SM_CXMENUCHECK) * dpi / kDesignDpi + Scaled(6, dpi); break;
        case Part::Button:
        case Part::DefaultButton: room = Scaled(12, dpi); break;
        // Edits, lists and group boxes keep the design's width whatever their text.
        default: return row.width;
    }
    HDC dc = GetDC(parent);
    // The text must be measured in the dialog's font, not in the one a fresh DC holds; the old
    // font goes back before the DC is released.
    const HGDIOBJ old = SelectObject(dc, font);
    RECT text = {0, 0, 0, 0};
    const UINT prefix = row.part == Part::Label ? DT_NOPREFIX : 0;  // labels show '&' as it is
    // DT_CALCRECT draws nothing and only sets the rectangle to the size of the text.
    DrawTextW(dc, Wide(row.text).c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE | prefix);
    SelectObject(dc, old);
    ReleaseDC(parent, dc);
    const int needed = static_cast<int>(text.right) + room;
    // Rounding down could clip the caption. With a design DPI of 96 and a DPI of 144, 100 pixels
    // give (9600 + 143) / 144 = 67 units; 66 units would be only 99 pixels.
    return std::max(row.width, (needed * kDesignDpi + dpi - 1) / dpi);
}

// Two rows share a line where their heights overlap.
bool SameLine(const DialogRow& a, const DialogRow& b) {
    // Rows that merely touch, one ending where the other begins, do not share a line.
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// Each row's left edge in the design's units: where a control on its line
// grew to its caption, the controls right of it move along by as much.
std::vector<int> LeftsAfterGrowth(const DialogRow* rows, const std::vector<int>& widths) {
    std::vector<int> lefts;
    for (size_t i = 0; i < widths.size(); ++i) lefts.push_back(rows[i].left);
    for (size_t i = 0; i < widths.size(); ++i) {
        // Positions are compared as designed, not as already moved, so growths add up. With radio
        // buttons 60 wide at 80, 150 and 220, growth of 15 in the first and 5 in the second moves
        // the second by 15 and the third by 20.
        const int growth = widths[i] - rows[i].width;
        for (size_t j = 0; growth > 0 && j < widths.size(); ++j)
            if (SameLine(rows[i], rows[j]) && rows[j].left >= rows[i].left + rows[i].width) lefts[j] += growth;
    }
    return lefts;
}

}  // namespace

void DialogControls::Create(HWND parent, const DialogRow* rows, size_t rowCount, HFONT font, int dpi) {
    parent_ = parent;
    rows_ = rows;
    rowCount_ = rowCount;
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    std::vector<int> widths;
    for (size_t i = 0; i < rowCount; ++i) widths.push_back(WidthFor(parent, font, dpi, rows[i]));
    const std::vector<int> lefts = LeftsAfterGrowth(rows, widths);
    for (size_t i = 0; i < rowCount; ++i) {
        const DialogRow& row = rows[i];
        // The object comes before its window because the window gets it as lpParam while it is
        // being created.
        std::unique_ptr<ChildControl> control = MakeDialogControl(row);
        const DialogPartWindow kind = DialogWindowOf(row.part);
        const int width = widths[i];
        HWND hwnd = CreateWindowExW(kind.exStyle, kind.windowClass, Wide(row.text).c_str(), WS_CHILD | WS_VISIBLE | kind.style,
                                    Scaled(lefts[i], dpi), Scaled(row.top, dpi), Scaled(width, dpi),
                                    Scaled(row.height, dpi), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                    instance, control.get());
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (row.part == Part::Group) SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Attach takes a row of the form's layout, so one is made up from the dialog's row; its
        // kind is Label whatever the part.
        const ControlRow layoutRow = {row.id, Kind::Label, 0, lefts[i], row.top, width, row.height, row.text, 0,
                                      FixedSize, Picture::None};
        control->Attach(hwnd, layoutRow);
        // OnDpi comes last: by now the control has its handle, its place and its font.
        control->OnDpi(dpi);
        controls_.push_back(std::move(control));
    }
}

void DialogControls::Clear() {
    // Pointers from Find end here. RunModal destroys the dialog window and its children first, so
    // no child window is left holding a freed object.
    controls_.clear();
    rows_ = nullptr;
    rowCount_ = 0;
}

// ID 0 is shared by the labels that name fields, so it finds nothing; an unknown ID gives null
// too.
ChildControl* DialogControls::Find(int id) const {
    for (const auto& control : controls_)
        if (id != 0 && control->Id() == id) return control.get();
    return nullptr;
}

const DialogRow* DialogControls::RowOf(int id) const {
    for (size_t i = 0; i < rowCount_; ++i)
        if (id != 0 && rows_[i].id == id) return &rows_[i];
    return nullptr;
}

LONG DialogControls::RightEdge(int dpi) const {
    LONG right = 0;
    for (const auto& control : controls_) {
        RECT box;
        GetWindowRect(control->Handle(), &box);
        // GetWindowRect answers in screen coordinates; the two corners are mapped to the parent's
        // client area.
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&box), 2);
        // At the design's DPI a control ending at 412 needs 420.
        right = std::max(right, box.right + Scaled(8, dpi));
    }
    return right;
}
