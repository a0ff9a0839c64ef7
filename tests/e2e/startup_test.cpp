// Start-up: the first start, a state file that cannot be read or holds a bad
// number, and closing by the close box or by Exit.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

TEST_F(E2ETest, FirstStartWithoutAStateFileShowsTheDesignedOptions) {
    Start();
    EXPECT_TRUE(Rows(C(cid::ListBox1)).empty());
    EXPECT_TRUE(Checked(C(cid::CheckBox5)));
    EXPECT_TRUE(Checked(C(cid::CheckBox6)));
    EXPECT_FALSE(Checked(C(cid::CheckBox10)));
    EXPECT_FALSE(Checked(C(cid::CheckBox9)));
    EXPECT_EQ(TextOf(cid::Edit2), "128");
    EXPECT_EQ(TextOf(cid::Label1), "0");
    EXPECT_EQ(TextOf(cid::Label4), "0");
    EXPECT_FALSE(Enabled(C(cid::Button3)));
    EXPECT_FALSE(Enabled(C(cid::Button4)));
    EXPECT_FALSE(FindBox(form));
}

TEST_F(E2ETest, PathFieldHoldsTheWorkingDirectoryInLowerCase) {
    Start();
    EXPECT_EQ(TextOf(cid::Edit1), LowerCase(workDir));
    EXPECT_EQ(TextOf(cid::DriveComboBox1).substr(0, 2), LowerCase(workDir.substr(0, 2)));
}

TEST_F(E2ETest, UnreadableStateFileIsShownThenTheWindowOpensWithStartUpSkipped) {
    CreateDirectoryA(stateFile.c_str(), nullptr);
    Launch();
    HWND hidden = nullptr;
    ASSERT_TRUE(WaitUntil(20000, [&] { return (hidden = app->FindWindowOfProcess()) && FindBox(hidden); }));
    HWND box = FindBox(hidden);
    EXPECT_EQ(BoxText(box), "File access denied");
    EXPECT_FALSE(Visible(hidden));
    PressBoxButton(box);
    form = app->WaitForWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(cid::GroupBox1), "\" WinAmp Player \"");
    EXPECT_FALSE(Enabled(C(cid::GroupBox1)));
}

TEST_F(E2ETest, BadRateInTheStateFileIsShownAndTheListStillComesBack) {
    dir.Dir("music");
    dir.File("music\\one.mp3", 16000);
    dir.Write("app\\MP3.CFG", dir.path + "\\music\\one.mp3B\r\nABABx2800000\r\n");
    Launch();
    HWND hidden = nullptr;
    ASSERT_TRUE(WaitUntil(20000, [&] { return (hidden = app->FindWindowOfProcess()) && FindBox(hidden); }));
    EXPECT_EQ(BoxText(FindBox(hidden)), "'x' is not a valid integer value");
    PressBoxButton(FindBox(hidden));
    form = app->WaitForWindow();
    ASSERT_NE(form, nullptr);
    const std::vector<std::string> rows = Rows(C(cid::ListBox1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 15), "one.mp3 [00:01]");
}

TEST_F(E2ETest, ALongBadPositionIsQuotedByItsFirstFortyCharactersOnly) {
    const std::string position = "12345678901234567890123456789012345678901234567890xyz";
    dir.Write("app\\MP3.CFG", "ABAB128" + position + "\r\n");
    Launch();
    HWND hidden = nullptr;
    ASSERT_TRUE(WaitUntil(20000, [&] { return (hidden = app->FindWindowOfProcess()) && FindBox(hidden); }));
    EXPECT_EQ(BoxText(FindBox(hidden)), "'" + position.substr(0, 40) + "...' is not a valid integer value");
    PressBoxButton(FindBox(hidden));
    form = app->WaitForWindow();
    ASSERT_NE(form, nullptr);
}

TEST_F(E2ETest, CloseBoxEndsTheProgramWithoutWritingTheStateFile) {
    Start();
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_FALSE(FileExists(stateFile));
}

TEST_F(E2ETest, ExitWritesTheStateFileAndEndsTheProgram) {
    Start();
    Click(C(cid::Button5));
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_EQ(ReadWholeFile(stateFile), "ABAB12800000\r\n");
}

TEST_F(E2ETest, PickingAnotherDrivePutsItsRootIntoThePathField) {
    Start();
    const std::string before = TextOf(cid::DriveComboBox1);
    SetForegroundWindow(form);
    Click(C(cid::DriveComboBox1));
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(cid::DriveComboBox1) != before; }));
    const std::string drive = LowerCase(TextOf(cid::DriveComboBox1).substr(0, 2));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(cid::Edit1) == drive + "\\"; })) << TextOf(cid::Edit1);
}

// The point in the middle of a tree item's line, scrolling it into view first;
// only item handles cross the process boundary.
static POINT TreeLinePoint(HWND tree, HTREEITEM item) {
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    const int height = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
    int line = 0;
    for (auto at = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0);
         at && reinterpret_cast<HTREEITEM>(at) != item;
         at = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, at))
        ++line;
    int depth = 0;
    for (auto at = reinterpret_cast<LPARAM>(item); (at = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, at));) ++depth;
    // Just inside the label: the roots have no button, so a label starts one indent per level in.
    const int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    POINT point = {depth * indent + 8, line * height + height / 2};
    ClientToScreen(tree, &point);
    return point;
}

TEST_F(E2ETest, ClicksInTheDirectoryTreePutItsDirectoryIntoThePathField) {
    dir.Dir("work\\alpha");
    Start();
    HWND tree = C(cid::DirectoryOutline1);
    auto item = [&](WPARAM which, HTREEITEM from) {
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
    };
    const HTREEITEM current = item(TVGN_CARET, nullptr);
    const HTREEITEM alpha = item(TVGN_CHILD, current);
    ASSERT_NE(alpha, nullptr) << "the directory inside the current one is not shown";
    // The tree opens at the current directory: it and every directory above it are expanded.
    for (HTREEITEM at = current; at; at = item(TVGN_PARENT, at)) {
        const auto state = SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(at), TVIS_EXPANDED);
        EXPECT_TRUE(state & TVIS_EXPANDED) << "a directory on the way to the current one is collapsed";
    }
    // The current directory, already selected: the typed text gives way to it.
    SetText(C(cid::Edit1), "typed by the user");
    ClickAt(TreeLinePoint(tree, current));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(cid::Edit1) == LowerCase(workDir); })) << TextOf(cid::Edit1);
    ClickAt(TreeLinePoint(tree, alpha));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(cid::Edit1) == LowerCase(workDir + "\\alpha"); }))
        << TextOf(cid::Edit1);
}
