#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/win32_messages.h"
#include "player/wa_int.h"
#include "tests/wine/standin_process.h"

namespace {

// The program's player interface over real window messages, against the
// stand-in player in another process.
struct WAIntStandinTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(FindWindowA(wa::kWindowClass, nullptr), nullptr) << "a player is left over"; }

    Win32Messages messages;
    WAInt winamp{messages};
};

}  // namespace

TEST_F(WAIntStandinTest, FindsAndDetectsTheStandinStartedHiddenWithoutArguments) {
    // Declared before the player, so the process has ended by the time its directory is removed.
    TempDir dir;
    StandinProcess player(StandinProcess::Installed{}, dir.path + "\\winamp.exe");
    ASSERT_NE(player.Window(), nullptr);
    EXPECT_TRUE(winamp.DetectWinamp());
    // The answer 8196 is 0x2004: major 2, minor 4, with the minor part written as two digits in
    // the text.
    EXPECT_EQ(winamp.WinampVersion.Major, 2);
    EXPECT_EQ(winamp.WinampVersion.Minor, 4);
    EXPECT_EQ(winamp.WinampVersion.Text, "2.04");
    EXPECT_EQ(winamp.WinampWindow, reinterpret_cast<WindowHandle>(player.Window()));
    EXPECT_TRUE(player.WaitForLog("sent WM_USER 0 0 -> 8196")) << "logged beside the program: " << player.LogPath();
}

TEST_F(WAIntStandinTest, FileNamesWithBytesAbove127ArriveIntactByEitherMethod) {
    const std::string name = "c:\\m\xFCsic\\caf\xE9 \x80\xFF.mp3";
    const std::pair<const char*, const char*> cases[] = {{"8196", "name copydata "}, {"5457", "name chars "}};
    // The player's destructor waits until its window is gone, so each pass meets only its own
    // version.
    for (const auto& [version, method] : cases) {
        StandinProcess player(std::string("--version ") + version);
        winamp.PlayFile(name);
        // The line end in the expected text shows that the name arrived complete.
        EXPECT_TRUE(player.WaitForLog(method + name + "\r\n")) << version;
        EXPECT_EQ(player.ReceivedNames(), std::vector<std::string>{name}) << version;
    }
}

TEST_F(WAIntStandinTest, APlayerStartedAfterNoneWasFoundIsReachedWithoutAnotherDetection) {
    EXPECT_FALSE(winamp.DetectWinamp());
    EXPECT_EQ(winamp.WinampVersion.Text, "0.0");
    EXPECT_EQ(winamp.IsPlaying(), 0);
    EXPECT_EQ(winamp.GetOutputTime(1), 0);
    StandinProcess player;
    ASSERT_NE(player.Window(), nullptr);
    winamp.StartPlay();
    // Without a player the answer above was 0, so -1 proves that this request reached the window.
    EXPECT_EQ(winamp.GetOutputTime(1), -1) << "the stand-in's answer for an empty play list";
    EXPECT_EQ(winamp.WinampWindow, reinterpret_cast<WindowHandle>(player.Window()));
    EXPECT_TRUE(player.WaitForLog("sent WM_USER 0 102 -> 0"));
    // Request 0 is the version query, as in the first test.
    EXPECT_EQ(player.Count("sent WM_USER 0 0 "), 0) << "no detection was needed";
}

TEST_F(WAIntStandinTest, ASendToAHungPlayerReturnsAndAnswersZero) {
    StandinProcess player;
    ASSERT_TRUE(winamp.DetectWinamp());
    ASSERT_TRUE(player.Control("hang 60000"));
    EXPECT_FALSE(winamp.DetectWinamp());
    EXPECT_EQ(winamp.WinampVersion.Text, "0.0");
    EXPECT_EQ(winamp.IsPlaying(), 0);
    // IsPlaying gives 0 in both cases; only this flag shows that no answer came.
    EXPECT_FALSE(winamp.LastSendAnswered()) << "a stopped player and a hung one must be told apart";
    EXPECT_TRUE(player.Running()) << "it hangs, it has not gone";
}

TEST_F(WAIntStandinTest, TwoNamesInARowReachOldAndNewPlayersAndNeverCrashANewOne) {
    struct Case {
        const char* version;
        const char* arrives;   // how the names come
        const char* never;     // what must not appear in the log
    };
    // The version decides the way: the old player gets its names by characters, the two newer ones
    // by WM_COPYDATA, with no WM_USER posted.
    const Case cases[] = {
        {"5457", "name chars ", "WM_COPYDATA"},
        {"0x5666", "name copydata ", "posted WM_USER"},
        {"0x2004", "name copydata ", "posted WM_USER"},
    };
    for (const Case& c : cases) {
        StandinProcess player(std::string("--version ") + c.version);
        winamp.PlayFile("c:\\one.mp3");
        winamp.PlayFile("c:\\two.mp3");
        // Both names must be in before the counts of 0 below mean anything.
        EXPECT_TRUE(player.WaitForLog(c.arrives, 2)) << c.version;
        EXPECT_EQ(player.ReceivedNames(), (std::vector<std::string>{"c:\\one.mp3", "c:\\two.mp3"})) << c.version;
        EXPECT_EQ(player.Count("crash"), 0) << c.version;
        EXPECT_EQ(player.Count(c.never), 0) << c.version;
    }
}

TEST_F(WAIntStandinTest, PostsToNoWindowAreDroppedNotQueuedForUs) {
    MSG msg;
    // Empties the queue first, so that a message found later can only come from PlayFile.
    while (PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE)) {
    }
    // Posting to a null window would put the message into this thread's own queue, where the last
    // check would find it.
    winamp.PlayFile("c:\\a.mp3");
    EXPECT_EQ(winamp.WinampWindow, 0u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
}
