// Many rows selected through the window: Ctrl+A, their playing time beside
// the list, the Delete key on them, and Ctrl+Z and Ctrl+Y. (Shift and Ctrl with
// the mouse are the list box's own test's: under Wine's X11 driver a click takes
// the modifier keys from the X server, where a key sent by SendInput is not down.)
#include <string>
#include <vector>

#include "tests/e2e/played_list.h"

using namespace uidriver;

TEST_F(PlayedListTest, SelectedRowsShowTheirTimeAndGoWithDeleteUntilUndone) {
    // a.mp3 to d.mp3 of 1, 2, 3 and 4 seconds.
    StartWithList("--length 600", {16000, 32000, 48000, 64000});
    const std::vector<std::string> whole = Rows(list);
    ClickAt(RowPoint(list, 1));
    ASSERT_TRUE(WaitUntil(5000, [&] { return Selection(list) == 1; }));
    PressControlKey('A');
    ASSERT_TRUE(WaitUntil(5000, [&] { return TextOf(control_id::SelectionNote) == "4 selected, 0:00:10"; }))
        << TextOf(control_id::SelectionNote);

    PressKey(VK_DELETE);
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 0; }));
    EXPECT_EQ(TextOf(control_id::SelectionNote), "");

    PressControlKey('Z');
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 4; }));
    EXPECT_EQ(Rows(list), whole);
    EXPECT_EQ(TextOf(control_id::SelectionNote), "4 selected, 0:00:10") << "selected again as they were";
    PressControlKey('Y');
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 0; }));
}
