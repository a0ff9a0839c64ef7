#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/win32_messages.h"
#include "player/wa_int.h"
#include "tests/wine/standin_process.h"

namespace {

// The stand-in player as the end-to-end tests use it: what it answers, what it
// can be told, and what it logs.
struct StandinTest : ::testing::Test {
    // The player is looked up by its window class, so a window left from an earlier run could be
    // taken for the one under test.
    void SetUp() override { ASSERT_EQ(FindWindowA(wa::kWindowClass, nullptr), nullptr) << "a player is left over"; }

    // Loads a song of the given size and waits until the stand-in has it.
    void Load(const StandinProcess& player, size_t bytes) {
        song.File("song.mp3", bytes);
        winamp.ClearPlaylist();
        winamp.PlayFile(song.path + "\\song.mp3");
        // The log line shows that the name has arrived, so the requests that follow find the song
        // loaded.
        ASSERT_TRUE(player.WaitForLog("name copydata "));
    }

    TempDir song;
    Win32Messages messages;
    WAInt winamp{messages};
};

}  // namespace

TEST_F(StandinTest, PlaysPausesJumpsAndEndsASongAsLongAsItsSizeSays) {
    StandinProcess player;
    EXPECT_EQ(winamp.GetOutputTime(1), -1) << "an empty play list has no length";
    // One byte short of the half second that would round the length up to 61.
    Load(player, 60 * 16000 + 7999);
    EXPECT_EQ(winamp.IsPlaying(), 0);
    EXPECT_EQ(winamp.GetOutputTime(0), -1) << "no position while stopped";
    EXPECT_EQ(winamp.GetOutputTime(1), 60);
    winamp.StartPlay();
    EXPECT_EQ(winamp.IsPlaying(), 1);
    ASSERT_TRUE(player.Control("pause"));
    EXPECT_EQ(winamp.IsPlaying(), 3);
    winamp.JumpToTime(1500);
    EXPECT_EQ(winamp.GetOutputTime(0), 1500) << "a paused song keeps its place";
    ASSERT_TRUE(player.Control("resume"));
    EXPECT_EQ(winamp.IsPlaying(), 1);
    EXPECT_GE(winamp.GetOutputTime(0), 1500);
    // The target equals the length, and reaching the end already counts as over.
    winamp.JumpToTime(60000);
    EXPECT_EQ(winamp.IsPlaying(), 0) << "a jump to the end ends the song";
    EXPECT_EQ(player.Count("end of song"), 1);
    EXPECT_TRUE(player.WaitForLog("play " + song.path + "\\song.mp3 (60 s)"));
}

TEST_F(StandinTest, SkipsAndVolumeStepsAsSet) {
    // The fixed 100 s leave room for the skips; by its size the song would last 1 s, and the first
    // skip would end it.
    StandinProcess player("--skip-ms 10000 --length 100");
    Load(player, 16000);
    winamp.StartPlay();
    ASSERT_TRUE(player.Control("pause"));
    // Some milliseconds may have passed between start and pause, so the skips are measured from
    // here and not from 0.
    const int32_t start = winamp.GetOutputTime(0);
    winamp.SkipForward();
    winamp.SkipForward();
    EXPECT_EQ(winamp.GetOutputTime(0), start + 20000);
    winamp.SkipBack();
    EXPECT_EQ(winamp.GetOutputTime(0), start + 10000);
    EXPECT_EQ(winamp.GetOutputTime(1), 100) << "a fixed length wins over the size";
    winamp.VolumeUp();
    winamp.VolumeDown();
    winamp.VolumeDown();
    // The volume begins at 200 and moves by 8: 208, 200, 192. Each volume line comes before the
    // line of the message that caused it, because a message is logged once it is handled.
    EXPECT_TRUE(player.WaitForLog("volume 208\r\nsent WM_COMMAND 40058 0 -> 0\r\nvolume 200\r\n"));
    EXPECT_TRUE(player.WaitForLog("volume 192"));
}

TEST_F(StandinTest, LengthUnknownForTheFirstQueriesOrAlways) {
    StandinProcess player("--length-unknown 2 --length 7");
    Load(player, 16000);
    EXPECT_EQ(winamp.GetOutputTime(1), -1);
    EXPECT_EQ(winamp.GetOutputTime(1), -1);
    EXPECT_EQ(winamp.GetOutputTime(1), 7);
    ASSERT_TRUE(player.Control("length-unknown always"));
    EXPECT_EQ(winamp.GetOutputTime(1), -1);
    // Sets the count to 0 and also lifts "always", so the very next query gets the length.
    ASSERT_TRUE(player.Control("length-unknown 0"));
    EXPECT_EQ(winamp.GetOutputTime(1), 7);
}

TEST_F(StandinTest, ControlCommandsChangeAnswersAndActAsTheUser) {
    StandinProcess player;
    Load(player, 16000 * 60);
    winamp.StartPlay();
    // 104 is the request behind IsPlaying. The forced 5 hides the state without changing it, so
    // after "auto" the song is still playing and the answer is 1.
    ASSERT_TRUE(player.Control("answer 104 5"));
    EXPECT_EQ(winamp.IsPlaying(), 5);
    ASSERT_TRUE(player.Control("answer 104 auto"));
    EXPECT_EQ(winamp.IsPlaying(), 1);
    ASSERT_TRUE(player.Control("version 5812"));
    ASSERT_TRUE(winamp.DetectWinamp());
    EXPECT_EQ(winamp.WinampVersion.Text, "1.666");
    ASSERT_TRUE(player.Control("end"));
    EXPECT_EQ(winamp.IsPlaying(), 0);
    winamp.StartPlay();
    ASSERT_TRUE(player.Control("stop"));
    EXPECT_EQ(winamp.IsPlaying(), 0);
    // Unknown words, missing values, values out of range and an argument too many must all be
    // refused.
    for (const char* wrong : {"dance", "version", "speed 0", "length -3", "answer 104", "pause now"})
        EXPECT_FALSE(player.Control(wrong)) << wrong;
}

TEST_F(StandinTest, FasterThanRealTimeASongRunsOut) {
    StandinProcess player("--speed 1000");
    Load(player, 16000);
    winamp.StartPlay();
    EXPECT_TRUE(player.WaitForLog("play "));
    for (int i = 0; i < 1000 && winamp.IsPlaying() == 1; ++i) Sleep(10);
    EXPECT_EQ(winamp.IsPlaying(), 0);
    EXPECT_EQ(player.Count("end of song"), 1);
}

TEST_F(StandinTest, ASecondNameByCharactersCrashesAPlayerFrom0x5000) {
    StandinProcess player("--version 0x5000");
    for (const std::string name : {"c:\\one.mp3", "c:\\two.mp3"}) {
        // The closing 0 has to be posted too, as it is what turns the collected characters into a
        // name.
        for (const char c : name + '\0')
            messages.PostTo(reinterpret_cast<WindowHandle>(player.Window()), wa::kUser, static_cast<uint8_t>(c),
                            wa::kPlayFile);
    }
    EXPECT_TRUE(player.WaitForLog("crash"));
    // The second name appears only in the crash line and never enters the play list.
    EXPECT_EQ(player.ReceivedNames(), std::vector<std::string>{"c:\\one.mp3"});
}

TEST_F(StandinTest, WmDestroyEndsItAndEveryMessageIsLogged) {
    StandinProcess player;
    winamp.ClearPlaylist();
    winamp.JumpToTime(7);
    winamp.CloseWinamp();
    EXPECT_TRUE(player.WaitForExit());
    const std::vector<std::string> lines = player.LogLines();
    ASSERT_GE(lines.size(), 4u);
    // Only the last four lines are compared, since what is logged before them belongs to the
    // start. The jump answers -1 because nothing is playing.
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"sent WM_USER 0 101 -> 0", "sent WM_USER 7 106 -> -1",
                                              "sent WM_DESTROY 0 0 -> 0", "exit"}));
}

TEST_F(StandinTest, UnknownOptionsStopItAtOnce) {
    StandinProcess player("--dance");
    EXPECT_TRUE(player.WaitForExit());
    // The options are applied before the window is created, so a wrong one ends the program
    // without a window.
    EXPECT_EQ(player.Window(), nullptr);
    EXPECT_EQ(player.Count("unknown option: dance"), 1);
}
