// Playback through the window with the stand-in player: the end of a song
// starts the next entry, in list order and at random, at the first tick after
// the end; pause and resume; stop;
// a player that goes away in the middle of a song.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/played_list.h"

using namespace uidriver;

namespace {

// Songs of 600 s: none ends unless a test makes it end or plays it faster.
const char* const kLongSongs = "--length 600";
const char* const kJumpToTheEnd = "sent WM_USER 600000 106";

class PlaybackE2ETest : public PlayedListTest {
protected:
    // The stand-in with these options, then the window with a list of the
    // entries a.mp3, b.mp3, ... of one second each at the player's own speed.
    void StartWithList(const std::string& standinOptions, int entries) {
        PlayedListTest::StartWithList(standinOptions, std::vector<uint64_t>(entries, 16000));
    }

    // Waits until the seek bar has reached a whole second.
    void WaitForSecond(int second) {
        ASSERT_TRUE(WaitUntil(20000, [&] { return TrackPosition(C(control_id::TrackBar1)) >= second; }));
    }

    // The files the player started, in order, from its lines "play NAME (N s)".
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& line : standin->LogLines())
            if (line.rfind("play ", 0) == 0) plays.push_back(line.substr(5, line.rfind(" (") - 5));
        return plays;
    }

    // Where a line holding the text is in the player's log, from a line on; -1 when nowhere.
    int LogIndex(const std::string& text, int from = 0) const {
        const std::vector<std::string> lines = standin->LogLines();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return -1;
    }

    bool Marked(int row) const {
        const std::string text = Rows(list)[row];
        return text.size() >= 4 && text.substr(text.size() - 4) == "  <-";
    }
};

}  // namespace

TEST_F(PlaybackE2ETest, TheEndOfASongStartsTheNextEntry) {
    StartWithList(kLongSongs, 3);
    PlayRow(0);
    ASSERT_TRUE(standin->Control("end"));
    ASSERT_TRUE(standin->WaitForLog("play " + paths[1]));
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Label12) == "Pos: 1"; }));
    EXPECT_EQ(standin->ReceivedNames(), (std::vector<std::string>{paths[0], paths[1]}));
    EXPECT_EQ(TextOf(control_id::Label9), paths[1]);
    EXPECT_EQ(Selection(list), 1);
    EXPECT_TRUE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
}

TEST_F(PlaybackE2ETest, TheTickThatFindsASongRunOutStartsTheNextEntry) {
    StartWithList("", 2);  // songs of one second
    PlayRow(0);
    ASSERT_TRUE(standin->WaitForLog("play " + paths[1]));
    const std::vector<std::string> lines = standin->LogLines();
    const int end = LogIndex("end of song");
    const int next = LogIndex("sent WM_USER 0 101 ", end);
    ASSERT_GE(end, 0);
    ASSERT_GT(next, end);
    // Between the end and the next entry's start only the rest of that tick's
    // three queries: the program started it at the first tick after the end.
    EXPECT_LE(next - end - 1, 3);
    for (int i = end + 1; i < next; ++i)
        EXPECT_TRUE(lines[i] == "sent WM_USER 0 105 -> -1" || lines[i] == "sent WM_USER 0 104 -> 0") << lines[i];
    EXPECT_GT(LogIndex("play " + paths[1], next), next);
    EXPECT_GT(LogIndex(" ms after the last song ran out", next), next);
}

TEST_F(PlaybackE2ETest, RandomModePlaysEveryEntryOnceBeforeAnyAgain) {
    StartWithList("--speed 20", 4);  // songs of 50 ms
    Click(C(control_id::CheckBox9));
    ASSERT_TRUE(WaitUntil(10000, [&] { return Checked(C(control_id::CheckBox9)); }));
    PlayRow(0);
    ASSERT_TRUE(standin->WaitForLog("play ", 6));
    Click(C(control_id::SpeedButton4));
    std::vector<std::string> firstRound = Plays();
    firstRound.resize(4);
    EXPECT_EQ(firstRound[0], paths[0]);
    std::sort(firstRound.begin(), firstRound.end());
    EXPECT_EQ(firstRound, paths);
}

TEST_F(PlaybackE2ETest, PauseSendsThePlayerToTheEndAndResumeReturnsToTheSecondShown) {
    StartWithList(std::string(kLongSongs) + " --speed 10", 2);
    PlayRow(0);
    WaitForSecond(3);
    Click(C(control_id::SpeedButton3));
    ASSERT_TRUE(standin->WaitForLog(kJumpToTheEnd));
    ASSERT_TRUE(standin->WaitForLog("end of song"));
    Settle(form);
    const int shown = TrackPosition(C(control_id::TrackBar1));
    EXPECT_GE(shown, 3);

    Click(C(control_id::SpeedButton3));
    const std::string jumpBack = "sent WM_USER " + std::to_string(shown * 1000) + " 106";
    ASSERT_TRUE(standin->WaitForLog(jumpBack));
    const int paused = LogIndex(kJumpToTheEnd);
    const int started = LogIndex("sent WM_USER 0 102", paused);
    EXPECT_GT(started, paused);
    EXPECT_GT(LogIndex(jumpBack, started), started);
    WaitForSecond(shown + 2);  // plays on from there
    EXPECT_EQ(Plays().size(), 2u);
    EXPECT_EQ(TextOf(control_id::Label12), "Pos: 0");
}

TEST_F(PlaybackE2ETest, StopResetsTheClockAndSendsThePlayerToTheEndNotToTheStart) {
    StartWithList(std::string(kLongSongs) + " --speed 10", 2);
    PlayRow(0);
    WaitForSecond(2);
    Click(C(control_id::SpeedButton4));
    ASSERT_TRUE(standin->WaitForLog(kJumpToTheEnd));
    ASSERT_TRUE(WaitUntil(10000, [&] { return TrackPosition(C(control_id::TrackBar1)) == 0; }));
    Settle(form);
    EXPECT_EQ(TextOf(control_id::Label6), "[00:00]");
    EXPECT_EQ(TextOf(control_id::Label7), "<00:00>");
    EXPECT_EQ(TextOf(control_id::Label8), "[00:00]");
    EXPECT_EQ(standin->Count("sent WM_USER 0 106"), 0);
    EXPECT_EQ(Plays(), std::vector<std::string>{paths[0]});  // the timer is off: nothing follows
    EXPECT_EQ(TextOf(control_id::Label9), paths[0]);
}

TEST_F(PlaybackE2ETest, APlayerClosedInTheMiddleOfASongStartsNothingUntilOneIsBack) {
    StartWithList(kLongSongs, 3);
    PlayRow(0);
    ASSERT_TRUE(standin->Control("quit"));
    ASSERT_TRUE(standin->WaitForExit());
    Settle(form);  // many ticks without a player
    EXPECT_EQ(TextOf(control_id::Label12), "Pos: 0");
    EXPECT_FALSE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_EQ(Selection(list), 0);

    StandinProcess again(kLongSongs);  // there again, stopped: the next tick plays on
    ASSERT_TRUE(again.WaitForLog("play " + paths[1]));
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Label12) == "Pos: 1"; }));
    EXPECT_EQ(again.ReceivedNames(), std::vector<std::string>{paths[1]});
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
}
