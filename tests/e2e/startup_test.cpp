// Start-up: the first start, a state file that cannot be read or holds a bad
// number, and closing by the close box or by Exit.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

TEST_F(E2ETest, FirstStartWithoutAStateFileShowsTheDesignedOptions) {
    Start();
    EXPECT_TRUE(Rows(C(control_id::ListBox1)).empty());
    EXPECT_TRUE(Checked(C(control_id::CheckBox5)));
    EXPECT_TRUE(Checked(C(control_id::CheckBox6)));
    EXPECT_FALSE(Checked(C(control_id::CheckBox10)));
    EXPECT_FALSE(Checked(C(control_id::CheckBox9)));
    EXPECT_EQ(TextOf(control_id::Edit2), "128");
    EXPECT_EQ(TextOf(control_id::Label1), "0");
    EXPECT_EQ(TextOf(control_id::Label4), "0");
    EXPECT_FALSE(Enabled(C(control_id::Button3)));
    EXPECT_FALSE(Enabled(C(control_id::Button4)));
    EXPECT_FALSE(FindBox(form));
}

TEST_F(E2ETest, PathFieldHoldsTheWorkingDirectoryInLowerCase) {
    Start();
    EXPECT_EQ(TextOf(control_id::Edit1), LowerCase(workDir));
    EXPECT_EQ(TextOf(control_id::DriveComboBox1).substr(0, 2), LowerCase(workDir.substr(0, 2)));
}

namespace {

// A state file start-up cannot take whole: the box it shows while the window is
// still hidden, and the window that opens once the box is answered.
struct BadStateFile {
    const char* name;
    const char* bytes;  // MP3.CFG, '%' standing for the test's directory; nullptr: a folder in its place
    const char* box;
    const char* groupBox;  // the player's group box, disabled in each case: no player is installed
    std::vector<std::string> rowEnds;  // how each row of the list restored ends
};

void PrintTo(const BadStateFile& file, std::ostream* out) { *out << file.name; }

const BadStateFile kBadStateFiles[] = {
    {"AFolderInItsPlaceIsUnreadableAndTheRestOfStartUpIsSkipped", nullptr, "File access denied",
     "\" WinAmp Player \"", {}},
    {"ABadRateIsShownAndTheListStillComesBack", "%\\music\\one.mp3B\r\nABABx2800000\r\n",
     "'x' is not a valid integer value", "Can't play WinAmp is not presented!", {"one.mp3 [00:01]"}},
    {"ALongBadPositionIsQuotedByItsFirstFortyCharactersOnly",
     "ABAB12812345678901234567890123456789012345678901234567890xyz\r\n",
     "'1234567890123456789012345678901234567890...' is not a valid integer value",
     "Can't play WinAmp is not presented!", {}},
};

class BadStateFileTest : public E2ETest, public ::testing::WithParamInterface<BadStateFile> {
protected:
    void WriteStateFile(const BadStateFile& file) {
        if (!file.bytes) {
            CreateDirectoryA(stateFile.c_str(), nullptr);
            return;
        }
        std::string bytes = file.bytes;
        for (size_t at = 0; (at = bytes.find('%', at)) != std::string::npos; at += dir.path.size())
            bytes.replace(at, 1, dir.path);
        dir.Write("app\\MP3.CFG", bytes);
    }
};

}  // namespace

TEST_P(BadStateFileTest, IsShownWhileTheWindowIsHiddenThenTheWindowOpens) {
    const BadStateFile& file = GetParam();
    dir.Dir("music");
    dir.File("music\\one.mp3", 16000);
    WriteStateFile(file);
    Launch();
    HWND hidden = nullptr;
    ASSERT_TRUE(WaitUntil(20000, [&] { return (hidden = app->FindWindowOfProcess()) && FindBox(hidden); }));
    HWND box = FindBox(hidden);
    EXPECT_EQ(BoxText(box), file.box);
    EXPECT_FALSE(Visible(hidden));
    PressBoxButton(box);
    form = app->WaitForWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(control_id::GroupBox1), file.groupBox);
    EXPECT_FALSE(Enabled(C(control_id::GroupBox1)));
    const std::vector<std::string> rows = Rows(C(control_id::ListBox1));
    ASSERT_EQ(rows.size(), file.rowEnds.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& end = file.rowEnds[i];
        EXPECT_EQ(rows[i].substr(rows[i].size() - std::min(end.size(), rows[i].size())), end) << rows[i];
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, BadStateFileTest, ::testing::ValuesIn(kBadStateFiles),
                         [](const ::testing::TestParamInfo<BadStateFile>& info) { return std::string(info.param.name); });

TEST_F(E2ETest, CloseBoxEndsTheProgramWithoutWritingTheStateFile) {
    Start();
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_FALSE(FileExists(stateFile));
}

TEST_F(E2ETest, ExitWritesTheStateFileAndEndsTheProgram) {
    Start();
    Click(C(control_id::Button5));
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_EQ(ReadWholeFile(stateFile), "ABAB12800000\r\n");
}

TEST_F(E2ETest, PickingAnotherDrivePutsItsRootIntoThePathField) {
    Start();
    const std::string before = TextOf(control_id::DriveComboBox1);
    SetForegroundWindow(form);
    Click(C(control_id::DriveComboBox1));
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::DriveComboBox1) != before; }));
    const std::string drive = LowerCase(TextOf(control_id::DriveComboBox1).substr(0, 2));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Edit1) == drive + "\\"; })) << TextOf(control_id::Edit1);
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
    HWND tree = C(control_id::DirectoryOutline1);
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
    SetText(C(control_id::Edit1), "typed by the user");
    ClickAt(TreeLinePoint(tree, current));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Edit1) == LowerCase(workDir); })) << TextOf(control_id::Edit1);
    ClickAt(TreeLinePoint(tree, alpha));
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Edit1) == LowerCase(workDir + "\\alpha"); }))
        << TextOf(control_id::Edit1);
}
