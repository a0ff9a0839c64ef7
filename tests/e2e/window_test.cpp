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
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

}  // namespace

TEST_F(E2ETest, WindowOpensAtItsPlaceWithAFixedBorderAndNoMaximizeButton) {
    Start();
    EXPECT_EQ(Text(form), "\"Tarvolin\"");
    const RECT frame = ScreenRect(form);
    EXPECT_EQ(frame.left, 111);
    EXPECT_EQ(frame.top, 56);
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 632);
    EXPECT_EQ(client.bottom, 453);
    const LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(E2ETest, ProgramCarriesItsOwnIconOf32By32In16Colours) {
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(3));  // RT_ICON
    ASSERT_NE(image, nullptr);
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
        if (layoutRow.kind == Kind::SaveDialog || layoutRow.kind == Kind::Timer) continue;
        ++windows;
        const char* name = cid::Name(layoutRow.id);
        HWND control = C(layoutRow.id);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(Visible(control)) << name;
        HWND parent = GetParent(control);
        EXPECT_EQ(parent == form ? static_cast<int>(cid::Form) : GetDlgCtrlID(parent), layoutRow.parent) << name;
        const RECT box = InParent(control);
        EXPECT_EQ(box.left, layoutRow.left) << name;
        EXPECT_EQ(box.top, layoutRow.top) << name;
        EXPECT_EQ(box.right - box.left, layoutRow.width) << name;
        EXPECT_EQ(box.bottom - box.top, layoutRow.height) << name;
    }
    EXPECT_EQ(windows, 51);  // the design's 50 and "Exact times"
    // A few places written out, so that a slip in the table itself shows too.
    const std::pair<int, RECT> spots[] = {
        {cid::ListBox1, {272, 0, 625, 329}},  {cid::Button1, {8, 157, 257, 182}}, {cid::TrackBar1, {8, 64, 345, 89}},
        {cid::Button6, {43, 4, 60, 21}},      {cid::Label12, {16, 96, 65, 109}},
    };
    for (const auto& [id, place] : spots) {
        const RECT box = InParent(C(id));
        EXPECT_TRUE(EqualRect(&box, &place)) << cid::Name(id) << " at " << box.left << "," << box.top << " to "
                                             << box.right << "," << box.bottom;
    }
}

TEST_F(E2ETest, ControlsShowTheirDesignedTextsAndStates) {
    Start();
    const std::pair<int, const char*> texts[] = {
        {cid::Button1, "&Search for MP3's"}, {cid::Button2, "S&ort MP3's"},   {cid::Button3, "&Format text"},
        {cid::Button4, "Save to &TXT"},      {cid::Button5, "E&xit"},         {cid::Button6, "+"},
        {cid::Button7, "-"},                 {cid::Button8, "Clear playlist"}, {cid::Button9, "DEL"},
        {cid::Button10, "Save to M3&U"},     {cid::Button11, "Load M3U"},     {cid::CheckBox4, "Cut \".MP3\""},
        {cid::CheckBox9, "Random"},          {cid::Label2, "MP3's found:"},   {cid::Label5, "BitsPerSample:"},
        {cid::Label6, "[00:00]"},            {cid::Label7, "<00:00>"},        {cid::Label9, "SoundName.Mp3"},
        {cid::Label12, "Pos: 0000"},         {cid::Edit3, "3"},               {cid::Label11, "Volume:"},
    };
    for (const auto& t : texts) EXPECT_EQ(TextOf(t.first), t.second) << cid::Name(t.first);
    EXPECT_EQ(SendMessageW(C(cid::Edit2), EM_GETLIMITTEXT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(C(cid::Edit3), EM_GETLIMITTEXT, 0, 0), 3);
    EXPECT_EQ(TrackPosition(C(cid::TrackBar1)), 0);
    EXPECT_EQ(SendMessageW(C(cid::TrackBar1), TBM_GETRANGEMAX, 0, 0), 10);
    EXPECT_EQ(SendMessageW(C(cid::TrackBar1), TBM_GETNUMTICS, 0, 0), 11);
    EXPECT_EQ(SendMessageW(C(cid::ListBox1), LB_GETITEMHEIGHT, 0, 0), 13);
}

TEST_F(E2ETest, TabGoesThroughTheControlsInTheDesignedOrder) {
    Start();
    std::vector<std::string> order;
    HWND first = GetNextDlgTabItem(form, nullptr, FALSE);
    for (HWND at = first; at && order.size() < 60;) {
        order.push_back(cid::Name(GetDlgCtrlID(at)));
        at = GetNextDlgTabItem(form, at, FALSE);
        if (at == first) break;
    }
    // Button3 and Button4 are disabled, and so is the player group with everything in it.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "ListBox1", "DriveComboBox1", "Button1", "DirectoryOutline1", "Edit1", "Edit2", "Button2",
                         "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "Edit3", "CheckBox7", "CheckBox8",
                         "CheckBox5", "CheckBox6", "Button5", "CheckBox10", "CheckBox11", "Button8", "Button9",
                         "Button10", "Button11"}));
}
