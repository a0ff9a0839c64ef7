// Start-up finds the player, or starts it hidden from its fixed path, and
// says so in the player group; closing the window closes the player.
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/wine/standin_process.h"

using namespace uidriver;

namespace {

using PlayerTest = E2ETest;

const std::string kVersionRequest = "sent WM_USER 0 0 -> 8196";
// The stand-in's log of a start-up that found it running: start-up asks its
// version before it would start one and again after.
const std::string kFoundRunning = "start\r\n" + kVersionRequest + "\r\n" + kVersionRequest + "\r\n";

}  // namespace

TEST_F(PlayerTest, RunningPlayerIsNamedInTheGroupAndNoSecondOneIsStarted) {
    // With a program file in place a second player could really be started, so the missing log at
    // the fixed path proves that none was.
    ASSERT_TRUE(PlayerFile::Install(StandinProcess::BuiltExe()));
    StandinProcess standin;
    Start();
    EXPECT_EQ(TextOf(control_id::GroupBox1), "WinAmp Player  ver. 2.04");
    EXPECT_TRUE(Enabled(C(control_id::GroupBox1)));
    EXPECT_EQ(standin.Log(), kFoundRunning);
    EXPECT_EQ(PlayerFile::PlayerWindows(), 1);
    EXPECT_FALSE(FileExists(PlayerFile::Log)) << "the installed player was started";
}

TEST_F(PlayerTest, AbsentPlayerWithoutProgramFileLeavesTheGroupDisabledForTheWholeRun) {
    Start();
    EXPECT_EQ(TextOf(control_id::GroupBox1), "Can't play WinAmp is not presented!");
    EXPECT_FALSE(Enabled(C(control_id::GroupBox1)));
    EXPECT_FALSE(TakesInput(C(control_id::SpeedButton2)));
    // A player that turns up after start-up is not picked up: the group stays disabled, and the
    // click on its button sends the player no message at all.
    StandinProcess lateStandin;
    Click(C(control_id::SpeedButton2));
    Settle(form);
    EXPECT_FALSE(Enabled(C(control_id::GroupBox1)));
    EXPECT_EQ(lateStandin.Count("sent"), 0) << "a click on the disabled group reached the player";
}

TEST_F(PlayerTest, AbsentPlayerIsStartedHiddenFromTheProgramFileAndFound) {
    ASSERT_TRUE(PlayerFile::Install(StandinProcess::BuiltExe()));
    Start();
    EXPECT_EQ(TextOf(control_id::GroupBox1), "WinAmp Player  ver. 2.04");
    EXPECT_TRUE(Enabled(C(control_id::GroupBox1)));
    HWND player = FindWindowA(wa::kWindowClass, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(IsWindowVisible(player));
    // The request made before the start finds no player window to go to, so this log holds one
    // request where that of a player already running holds two.
    EXPECT_EQ(ReadWholeFile(PlayerFile::Log), "start\r\n" + kVersionRequest + "\r\n") << "asked once, after its start";
}

TEST_F(PlayerTest, ExitWritesTheStateFileAndClosesThePlayer) {
    StandinProcess standin;
    Start();
    Click(C(control_id::Button5));
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_TRUE(standin.WaitForExit());
    // With no entries in the list, the state file holds the options line alone.
    EXPECT_EQ(ReadWholeFile(stateFile), "ABAB12800000\r\n");
}

TEST_F(PlayerTest, CloseBoxClosesThePlayerAndWritesNothing) {
    StandinProcess standin;
    Start();
    // Posting returns at once, so the exits of both processes are awaited below. Unlike the exit
    // button, this way out leaves no state file, but it still sends WM_DESTROY to the player.
    PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(app->WaitForExit());
    EXPECT_TRUE(standin.WaitForExit());
    EXPECT_EQ(standin.Log(), kFoundRunning + "sent WM_DESTROY 0 0 -> 0\r\nexit\r\n");
    EXPECT_FALSE(FileExists(stateFile));
}

TEST_F(PlayerTest, BadRateInTheStateFileStillLetsThePlayerBeFound) {
    dir.Dir("music");
    dir.File("music\\one.mp3", 16000);
    // The x stands where the options line written by a plain exit has a 1, so the rate is not a
    // number. Start-up shows a box, yet keeps the entry and goes on to look for the player.
    dir.Write("app\\MP3.CFG", dir.path + "\\music\\one.mp3B\r\nABABx2800000\r\n");
    StandinProcess standin;
    ASSERT_NO_FATAL_FAILURE(StartPastABox());
    EXPECT_EQ(Rows(C(control_id::ListBox1)).size(), 1u);
    EXPECT_EQ(TextOf(control_id::GroupBox1), "WinAmp Player  ver. 2.04");
}

TEST_F(PlayerTest, UnreadableStateFileSkipsTheSearchForThePlayer) {
    // A directory under the state file's name makes the path exist while it cannot be read as a
    // file. After the box the group keeps its disabled state and the player gets no request.
    CreateDirectoryA(stateFile.c_str(), nullptr);
    StandinProcess standin;
    ASSERT_NO_FATAL_FAILURE(StartPastABox());
    EXPECT_EQ(TextOf(control_id::GroupBox1), "\" WinAmp Player \"");
    EXPECT_FALSE(Enabled(C(control_id::GroupBox1)));
    EXPECT_EQ(standin.Log(), "start\r\n") << "the player was asked nothing";
}

TEST_F(PlayerTest, DoubleClickOnAnEntryPlaysItThroughThePlayer) {
    dir.Dir("music");
    dir.File("music\\one.mp3", 16000 * 3);
    dir.File("music\\two.mp3", 16000 * 3);
    StandinProcess standin;
    Start();
    SetText(C(control_id::Edit1), dir.path + "\\music");
    Click(C(control_id::Button1));
    HWND list = C(control_id::ListBox1);
    // The rows must be there and settled before the click, since RowPoint aims at a place on the
    // screen.
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(list).size() == 2; }));
    Settle(form);
    DoubleClickAt(RowPoint(list, 1));
    ASSERT_TRUE(standin.WaitForLog("play "));
    EXPECT_EQ(standin.ReceivedNames(), (std::vector<std::string>{dir.path + "\\music\\two.mp3"}));
    // The player may log the file before the window has updated its labels, so the position is
    // awaited before the rest is read. It counts from 0, so the second row is 1.
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Label12) == "Pos: 1"; }));
    EXPECT_EQ(TextOf(control_id::Label9), dir.path + "\\music\\two.mp3");
    const std::string row = Rows(list)[1];
    EXPECT_EQ(row.substr(row.size() - 4), "  <-");
    // 48,000 bytes at 16,000 a second make 3 s.
    EXPECT_EQ(TextOf(control_id::Label6), "[00:03]");
}
