// The window as designed: place, size, border, title bar, and every control
// on its parent at its place, with its text, state and tab order.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "ui/layout.h"

using namespace uidriver;

namespace {

// A window's rectangle relative to its parent's client area.
RECT InParent(HWND window) {
    RECT box = ScreenRect(window);
    // A null source window means screen coordinates. The count of 2 has the RECT read as its two
    // corner points, so both move into the parent's client area together and the size is kept.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

}  // namespace

// Position is checked on the outer frame but size on the client area, so the expected 632 by 473
// does not depend on how thick the system draws the border and title bar.
TEST_F(E2ETest, WindowOpensAtItsPlaceWithAFixedBorderAndNoMaximizeButton) {
    Start();
    EXPECT_EQ(Text(form), "\"Tarvolin\"");
    const RECT frame = ScreenRect(form);
    EXPECT_EQ(frame.left, 111);
    EXPECT_EQ(frame.top, 56);
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 632);
    EXPECT_EQ(client.bottom, 473);
    const LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    // WS_THICKFRAME is the border that can be dragged to resize; without it the size stays fixed
    // for the user.
    EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(E2ETest, ProgramCarriesItsOwnIconOf32By32In16Colours) {
    // Loaded as a data file, the program is only mapped for reading its resources and none of its
    // code runs. The resource pointers lead into this mapping, so the header has to be read before
    // FreeLibrary.
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(3));  // RT_ICON
    ASSERT_NE(image, nullptr);
    // An icon image stored as a bitmap begins straight at its info header, with no file header
    // before it. Its height counts the colour rows and the mask rows together, 32 + 32 = 64, and 4
    // bits a pixel give the 16 colours.
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)));
    EXPECT_EQ(header->biWidth, 32);
    EXPECT_EQ(header->biHeight, 64);  // colours and mask
    EXPECT_EQ(header->biBitCount, 4);
    FreeLibrary(module);
}

TEST_F(E2ETest, EveryControlSitsOnItsParentAtItsPlaceAndSize) {
    Start();
    int windows = 0;
    for (const ControlRow& layoutRow : Layout()) {
        // These two kinds have no child window to look up, so they are left out of the count
        // checked below; a new row of any other kind raises that count by one.
        if (layoutRow.kind == Kind::SaveDialog || layoutRow.kind == Kind::Timer) continue;
        ++windows;
        const char* name = control_id::Name(layoutRow.id);
        HWND control = C(layoutRow.id);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(Visible(control)) << name;
        HWND parent = GetParent(control);
        // A control ID has meaning only for a child window, so the form, being top-level, is
        // matched by its handle and stands as control_id::Form.
        EXPECT_EQ(parent == form ? static_cast<int>(control_id::Form) : GetDlgCtrlID(parent), layoutRow.parent) << name;
        const RECT box = InParent(control);
        EXPECT_EQ(box.left, layoutRow.left) << name;
        EXPECT_EQ(box.top, layoutRow.top) << name;
        EXPECT_EQ(box.right - box.left, layoutRow.width) << name;
        EXPECT_EQ(box.bottom - box.top, layoutRow.height) << name;
    }
    // the design's 50, "Exact times", "All audio", "Fit to length", the "Left:" line, "Remove duplicates",
    // the filter's three, "Copy files...", the selection's line, the three of the rows by tags and the saved
    // list's progress
    EXPECT_EQ(windows, 65);
    // A few places written out, so that a slip in the table itself shows too.
    const std::pair<int, RECT> spots[] = {
        {control_id::ListBox1, {272, 48, 625, 329}},  {control_id::Button1, {8, 157, 257, 182}}, {control_id::TrackBar1, {8, 64, 345, 89}},
        {control_id::Button6, {43, 4, 60, 21}},      {control_id::Label12, {16, 96, 65, 109}},
    };
    // The places are left, top, right and bottom, not sizes: Button1 from 8 to 257 and 157 to 182
    // is 249 wide and 25 high.
    for (const auto& [id, place] : spots) {
        const RECT box = InParent(C(id));
        EXPECT_TRUE(EqualRect(&box, &place)) << control_id::Name(id) << " at " << box.left << "," << box.top << " to "
                                             << box.right << "," << box.bottom;
    }
}

TEST_F(E2ETest, ControlsShowTheirDesignedTextsAndStates) {
    Start();
    const std::pair<int, const char*> texts[] = {
        {control_id::Button1, "&Search for MP3's"}, {control_id::Button2, "S&ort MP3's"},   {control_id::Button3, "&Format text"},
        {control_id::Button4, "Save to &TXT"},      {control_id::Button5, "E&xit"},         {control_id::Button6, "+"},
        {control_id::Button7, "-"},                 {control_id::Button8, "Clear playlist"}, {control_id::Button9, "DEL"},
        {control_id::Button10, "Save to M3&U"},     {control_id::Button11, "Load M3U"},     {control_id::CheckBox4, "Cut \".MP3\""},
        {control_id::CheckBox9, "Random"},          {control_id::Label2, "MP3's found:"},   {control_id::Label5, "BitsPerSample:"},
        {control_id::Label6, "[00:00]"},            {control_id::Label7, "<00:00>"},        {control_id::Label9, "SoundName.Mp3"},
        {control_id::Label12, "Pos: 0000"},         {control_id::Edit3, "3"},               {control_id::Label11, "Volume:"},
        {control_id::RemoveDuplicatesButton, "Remove duplicates"},
    };
    // The texts are compared with their ampersands, which mark the Alt key letters, so moving a
    // shortcut to another letter fails here too.
    for (const auto& t : texts) EXPECT_EQ(TextOf(t.first), t.second) << control_id::Name(t.first);
    EXPECT_EQ(SendMessageW(C(control_id::Edit2), EM_GETLIMITTEXT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(C(control_id::Edit3), EM_GETLIMITTEXT, 0, 0), 3);
    EXPECT_EQ(TrackPosition(C(control_id::TrackBar1)), 0);
    EXPECT_EQ(SendMessageW(C(control_id::TrackBar1), TBM_GETRANGEMAX, 0, 0), 10);
    // The tick count includes both ends, so a tick at every step from 0 to 10 makes 11.
    EXPECT_EQ(SendMessageW(C(control_id::TrackBar1), TBM_GETNUMTICS, 0, 0), 11);
    EXPECT_EQ(SendMessageW(C(control_id::ListBox1), LB_GETITEMHEIGHT, 0, 0), 13);
}

TEST_F(E2ETest, TabGoesThroughTheControlsInTheDesignedOrder) {
    Start();
    std::vector<std::string> order;
    // With no control given, the search returns the first tab stop. It passes over disabled and
    // hidden controls, so a change in what is enabled at start alters the expected list as much as
    // a change in tab order.
    HWND first = GetNextDlgTabItem(form, nullptr, FALSE);
    // The search wraps round after the last control, so coming back to the first one ends the walk
    // with each name taken once. The limit of 60, well above the 29 names expected, makes a walk
    // that never returns to the first fail the comparison instead of hanging.
    for (HWND at = first; at && order.size() < 60;) {
        order.push_back(control_id::Name(GetDlgCtrlID(at)));
        at = GetNextDlgTabItem(form, at, FALSE);
        if (at == first) break;
    }
    // Button3 and Button4 are disabled, and so is the player group with everything in it.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "ListBox1", "DriveComboBox1", "Button1", "DirectoryOutline1", "Edit1", "Edit2", "Button2",
                         "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "Edit3", "CheckBox7", "CheckBox8",
                         "CheckBox5", "CheckBox6", "Button5", "CheckBox10", "ExactTimesBox", "AllAudioBox", "Button8",
                         "Button9", "Button10", "Button11", "FitToLengthButton", "RemoveDuplicatesButton", "FilterEdit", "RowsByTags",
                         "RowFormatEdit"}));
}
