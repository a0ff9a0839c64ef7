// Many rows selected through the window: Shift with the mouse, their playing
// time beside the list, the Delete key on them, and Ctrl+Z and Ctrl+Y. (Ctrl
// with the mouse and Ctrl+A are the list box's own test's: a second click with
// a key held, sent to another process, sometimes arrived without the key here.)
#include <string>
#include <vector>

#include "tests/e2e/played_list.h"

using namespace uidriver;

TEST_F(PlayedListTest, ShiftSelectedRowsShowTheirTimeAndGoWithDeleteUntilUndone) {
    // a.mp3 to d.mp3 of 1, 2, 3 and 4 seconds.
    StartWithList("--length 600", {16000, 32000, 48000, 64000});
    const std::vector<std::string> whole = Rows(list);
    ClickAt(RowPoint(list, 1));
    ClickHolding(VK_SHIFT, RowPoint(list, 2));
    ASSERT_TRUE(WaitUntil(5000, [&] { return TextOf(control_id::SelectionNote) == "2 selected, 0:00:05"; }))
        << TextOf(control_id::SelectionNote);

    PressKey(VK_DELETE);
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 2; }));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{whole[0], whole[3]}));
    EXPECT_EQ(TextOf(control_id::SelectionNote), "");

    PressControlKey('Z');
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 4; }));
    EXPECT_EQ(Rows(list), whole);
    EXPECT_EQ(TextOf(control_id::SelectionNote), "2 selected, 0:00:05") << "selected again as they were";
    PressControlKey('Y');
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 2; }));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{whole[0], whole[3]}));
}
