/*
 * Runs a modal dialog built from a table of controls and draws its list of discs. Run passes
 * RunModal the table and a step that wires the controls to the FitDialog and opens it. dialog_
 * links the window to that dialog from the wiring until RunModal returns; Fire and DrawDisc do
 * nothing without it. Of the rows to draw, those of DiscList get a bar here, the others are left
 * to DialogWindow.
 */
#include "ui/win32/fit_window.h"

#include <iterator>

#include "platform/win32/wide_text.h"
#include "ui/layout.h"

namespace {

constexpr int kBarWidth = 100;  // the bar beside each disc's line

using namespace fit_id;
// In tab order; each field follows the label that names it.
const DialogRow kFitLayout[] = {
    {0, Part::Label, 8, 10, 64, 13, "Length:"},
    {Preset1, Part::FirstRadio, 80, 8, 90, 17, "CD 80 min"},
    {Preset2, Part::Radio, 180, 8, 90, 17, "CD 74 min"},
    {Preset3, Part::Radio, 80, 26, 100, 17, "Tape side 45 min"},
    {Preset4, Part::Radio, 180, 26, 100, 17, "Tape side 30 min"},
    {Typed, Part::Radio, 80, 44, 150, 17, "Other (m:ss or h:mm:ss):"},
    {LengthEdit, Part::Edit, 235, 42, 70, 21, ""},
    {LengthError, Part::Label, 80, 66, 332, 13, ""},
    {0, Part::Label, 8, 88, 140, 13, "Gap before each track (s):"},
    {GapEdit, Part::Edit, 150, 85, 40, 21, ""},
    {0, Part::Label, 210, 88, 96, 13, "At most N tracks:"},
    {TracksEdit, Part::Edit, 310, 85, 50, 21, ""},
    {0, Part::Label, 8, 114, 64, 13, "How:"},
    {WayBest, Part::FirstRadio, 80, 112, 80, 17, "Best fit"},
    {WayInOrder, Part::Radio, 165, 112, 95, 17, "In list order"},
    {WayRandom, Part::Radio, 265, 112, 90, 17, "At random"},
    {0, Part::Label, 8, 134, 64, 13, "Discs:"},
    {OneDisc, Part::FirstRadio, 80, 132, 80, 17, "One disc"},
    {Split, Part::Radio, 165, 132, 150, 17, "Split the whole list"},
    {0, Part::Label, 8, 156, 120, 13, "Discs planned:"},
    {DiscList, Part::DrawnList, 8, 172, 404, 100, ""},
    {0, Part::Label, 8, 278, 120, 13, "Left out:"},
    {LeftOutList, Part::List, 8, 294, 404, 56, ""},
    {Status, Part::Label, 8, 356, 404, 13, ""},
    {FitButton, Part::DefaultButton, 8, 378, 75, 23, "&Fit"},
    {ApplyButton, Part::Button, 175, 378, 75, 23, "&Apply"},
    {SaveButton, Part::Button, 255, 378, 80, 23, "&Save discs..."},
    {CancelButton, Part::Button, 340, 378, 72, 23, "Cancel"},
};

const DialogDesign kFitDesign = {L"TFitToLength", L"Fit to length", 420, 410, kFitLayout, std::size(kFitLayout),
                                 Preset1, FitButton, CancelButton};

}  // namespace

void Win32FitHost::Run(FitDialog& dialog) {
    RunModal(kFitDesign, [&] {
        Wire(dialog);
        // Set after the wiring and before Open, so that a row drawn or an event fired while Open
        // runs finds a dialog with its controls in place.
        dialog_ = &dialog;
        dialog.Open();
    });
    dialog_ = nullptr;
}

void Win32FitHost::Wire(FitDialog& dialog) {
    // The loops count on consecutive ids: Preset1 + 3 has to be Preset4, WayBest + 2 WayRandom and
    // OneDisc + 1 Split. An id put in between would wire the wrong control.
    for (int i = 0; i < 4; ++i) dialog.Presets[i] = As<CheckBox>(Preset1 + i);
    for (int i = 0; i < 3; ++i) dialog.Ways[i] = As<CheckBox>(WayBest + i);
    for (int i = 0; i < 2; ++i) dialog.Discs[i] = As<CheckBox>(OneDisc + i);
    dialog.Typed = As<CheckBox>(Typed);
    dialog.LengthEdit = As<Control>(LengthEdit);
    dialog.LengthError = As<Control>(LengthError);
    dialog.GapEdit = As<Control>(GapEdit);
    dialog.TracksEdit = As<Control>(TracksEdit);
    dialog.DiscList = As<ListBox>(DiscList);
    dialog.LeftOutList = As<ListBox>(LeftOutList);
    dialog.Status = As<Control>(Status);
    dialog.ApplyButton = As<Control>(ApplyButton);
    dialog.SaveButton = As<Control>(SaveButton);
}

void Win32FitHost::DrawItem(const DRAWITEMSTRUCT& item) {
    if (static_cast<int>(item.CtlID) == DiscList)
        DrawDisc(item);
    else
        DialogWindow::DrawItem(item);
}

// A disc's line, and beside it a bar as full as the disc.
void Win32FitHost::DrawDisc(const DRAWITEMSTRUCT& item) {
    // A list box without rows asks for item -1 when it gets the focus.
    if (item.itemID == static_cast<UINT>(-1) || !dialog_) return;
    HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int bar = Scaled(kBarWidth, Dpi());
    RECT text = item.rcItem;
    text.left += Scaled(2, Dpi());
    // At the design's DPI and a right edge of 400, the text ends at 292 and the bar's frame runs
    // from 296 to 396.
    text.right -= bar + Scaled(8, Dpi());
    const std::wstring line = Wide(As<ListBox>(DiscList)->Item(static_cast<int>(item.itemID)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RECT frame = {item.rcItem.right - bar - Scaled(4, Dpi()), item.rcItem.top + 2, item.rcItem.right - Scaled(4, Dpi()),
                  item.rcItem.bottom - 2};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
    const std::vector<int>& fullness = dialog_->Fullness();
    // A row without an entry gets an empty bar.
    const int filled = item.itemID < fullness.size() ? fullness[item.itemID] : 0;
    // Fullness counts in thousandths of the inside of the frame: a frame 100 wide has 98 inside,
    // so 500 fills 49 pixels and 1000 all 98.
    RECT fill = {frame.left + 1, frame.top + 1, frame.left + 1 + (frame.right - frame.left - 2) * filled / 1000,
                 frame.bottom - 1};
    FillRect(dc, &fill, GetSysColorBrush(COLOR_HIGHLIGHT));
    // DrawFocusRect inverts what is there, so it comes last, on the finished row.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}
