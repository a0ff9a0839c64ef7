// The filter above the list through the window: typed into, narrowing the
// rows with its count beside it, Enter plays the first match, Esc brings the
// whole list back, and Exit saves the whole list.
#include <string>
#include <vector>

#include "tests/e2e/played_list.h"

using namespace uidriver;

TEST_F(PlayedListTest, TypedFilterNarrowsTheRowsEnterPlaysAndEscRestores) {
    // a.mp3 to e.mp3 of 1, 3, 1, 4 and 1 seconds.
    StartWithList("--length 600", {16000, 48000, 16000, 64000, 16000});
    const std::vector<std::string> whole = Rows(list);
    HWND filter = C(control_id::FilterEdit);

    PressControlKey('F');
    for (const WORD key : {WORD('B'), WORD(VK_OEM_PERIOD), WORD('M'), WORD('P'), WORD('3')}) PressKey(key);
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 1; }));
    EXPECT_EQ(Text(filter), "b.mp3");
    EXPECT_EQ(Rows(list), std::vector<std::string>{whole[1]});
    EXPECT_EQ(TextOf(control_id::FilterNote), "1 of 5 [00:00:03]");

    SetText(filter, "len>0:02");
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 2; }));
    EXPECT_EQ(Rows(list), (std::vector<std::string>{whole[1], whole[3]}));
    EXPECT_EQ(TextOf(control_id::FilterNote), "2 of 5 [00:00:07]");

    PressKey(VK_RETURN);
    ASSERT_TRUE(standin->WaitForLog("play " + paths[1], 1));

    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 5; }));
    EXPECT_EQ(Text(filter), "");
    EXPECT_EQ(TextOf(control_id::FilterNote), "");
    EXPECT_EQ(Selection(list), 0) << "the row selected before the filter";

    SetText(filter, "d.mp3");
    ASSERT_TRUE(WaitUntil(5000, [&] { return RowCount(list) == 1; }));
    Exit();
    std::string entries;  // a.mp3, current when b.mp3 started, is marked as the list marks the entry it leaves
    for (size_t i = 0; i < paths.size(); ++i) entries += paths[i] + (i == 0 ? "A" : "B") + "\r\n";
    EXPECT_EQ(ReadWholeFile(stateFile).substr(0, entries.size()), entries);
}
