// Start-up with a saved list too long to check before the window shows: the
// window opens while the rest is checked, with the progress beside "Left:",
// and the note goes when the list is whole.
#include <windows.h>

#include <string>

#include "platform/text_path.h"
#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

TEST_F(E2ETest, ALongSavedListShowsItsProgressThenTheWholeList) {
    constexpr int kLines = 300000;  // about a second of look-ups under Wine
    dir.Dir("music");
    dir.File("music\\one.mp3", 16000);
    dir.File("music\\two.mp3", 32000);
    std::string bytes;
    for (int i = 0; i < kLines; ++i) bytes += dir.path + (i % 2 ? "\\music\\two.mp3B\r\n" : "\\music\\one.mp3A\r\n");
    dir.Write("app\\MP3.CFG", bytes + "ABAB12800001\r\n");
    Launch();
    std::string note;
    ASSERT_TRUE(WaitUntil(60000, [&] {
        HWND shown = app->FindWindowOfProcess();
        return shown && IsWindowVisible(shown) && !(note = Text(Control(shown, control_id::LoadNote))).empty();
    })) << "no progress was seen while the window was shown";
    form = app->WaitForWindow();
    EXPECT_EQ(note.rfind("Checking files: ", 0), 0u) << note;
    ASSERT_TRUE(WaitUntil(60000, [&] { return TextOf(control_id::LoadNote).empty(); }));
    EXPECT_EQ(RowCount(C(control_id::ListBox1)), kLines);
    EXPECT_EQ(TextOf(control_id::Label1), "300000 [125:00:00]");
    EXPECT_EQ(Selection(C(control_id::ListBox1)), 1);
    EXPECT_TRUE(EndsWithNoCase(Row(C(control_id::ListBox1), 0), "\\one.mp3 [00:01]  <-"));
    EXPECT_TRUE(EndsWithNoCase(Row(C(control_id::ListBox1), kLines - 1), "\\two.mp3 [00:02]"));
}
