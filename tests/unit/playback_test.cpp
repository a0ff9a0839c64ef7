/*
 * Drives the whole form as a user would, with clicks, keys, buttons and timer ticks, against a
 * scripted player on an in-memory bus. A test first sets what the player will answer, such as its
 * state, position or length, then acts, then compares the messages sent with the labels, rows and
 * timer. Reading the messages also empties the log, so tests often read it once just to drop what
 * the preparation sent. Ticks happen only when a test calls Timer1Timer, which keeps the order of
 * events exact. SpeedButton2 is Play, SpeedButton3 pauses and resumes, and SpeedButton4 stops.
 */
#include <gtest/gtest.h>

#include "player/poll_pace.h"
#include "tests/support/entry_rows.h"
#include "tests/support/player_log.h"

namespace {

const std::vector<std::string> kPaths = {"c:\\m\\a.mp3", "c:\\m\\b.mp3", "c:\\m\\c.mp3", "c:\\m\\d.mp3"};

std::vector<EntryRow> FourEntries() {
    std::vector<EntryRow> rows;
    // Dropping the 5 characters of "c:\m\" leaves the file name. The 10 seconds in the text differ
    // from the 200 the player reports, so a test can tell which of the two is shown.
    for (const std::string& path : kPaths) rows.push_back({path.substr(5) + " [00:10]", path, 0});
    return rows;
}

// A form with a list of four entries, the first current, and a player on the bus.
// Four entries listed, the first current, and a player that plays 200-second songs.
struct PlaybackForm : MemForm {
    ScriptedPlayer& player = bus.AddPlayer();

    PlaybackForm() {
        PutEntries(*this, FourEntries());
        // Setting the row from code and setting the store's current entry are separate steps; both
        // are done so that list box and store agree at the start.
        ListBox1.SetItemIndex(0);
        Store.SelectCurrent(0);
        player.version = 0x2004;
        player.lengthSeconds = 200;
    }

    // Takes the messages out of the log, so each call returns only those since the last one.
    std::vector<std::string> Received() { return TakeLog(player); }
    using Log = std::vector<std::string>;

    // Playing from `start`, polled once a second, as a song well begun is.
    void PlayingPolledEverySecond(void (*start)(PlaybackForm& f)) {
        player.playing = 1;
        start(*this);
        // The middle of the 200 s song and exactly on a second: far enough from both ends for the
        // slow pace, with a whole second to wait until the clock changes.
        player.positionMs = 50000;
        form.Timer1Timer();
        ASSERT_EQ(Timer1.Interval(), 1000u);
    }
};

struct PlaybackTest : ::testing::Test, PlaybackForm {};

// A plain function, so that it can be passed where a function pointer is asked for.
void DoubleClickFirst(PlaybackForm& f) { f.ListBox1.DoubleClick(0); }

}  // namespace

TEST_F(PlaybackTest, LeftClickMakesCurrentWithoutPlaying) {
    ListBox1.Click(2);
    EXPECT_EQ(Store.Current(), 2);
    EXPECT_EQ(Store.CurrentPath(), kPaths[2]);
    EXPECT_EQ(ListBox1.Item(2), "c.mp3 [00:10]");
    EXPECT_EQ(Store.Played(2), 0);
    // The label still has its initial text, because no song has been started.
    EXPECT_EQ(Label9.Text(), "SoundName.Mp3");
    EXPECT_TRUE(Received().empty());
}

TEST_F(PlaybackTest, KeyboardChangesTheCurrentEntryOnlyBeforeAnyMousePress) {
    ListBox1.PressKey(MoveKey::End);
    EXPECT_EQ(Store.Current(), 3);  // nothing pressed yet
    EXPECT_EQ(Store.CurrentPath(), kPaths[3]);
    ListBox1.Click(1);
    ListBox1.PressKey(MoveKey::Down);
    // The key moves the selection to row 2, but after a click the current entry stays the one
    // clicked.
    EXPECT_EQ(ListBox1.ItemIndex(), 2);
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(Store.CurrentPath(), kPaths[1]);
    form.SpeedButton2Click();
    EXPECT_EQ(Label9.Text(), kPaths[1]);  // Play starts the entry last clicked
    ListBox1.Press(0, 1);                 // selection changes while the right button is held count for nothing
    ListBox1.PressKey(MoveKey::Down);
    ListBox1.Release();
    EXPECT_EQ(ListBox1.ItemIndex(), 3);
    EXPECT_EQ(Store.Current(), 1);
}

TEST_F(PlaybackTest, DoubleClickMarksLoadsStartsAndWaitsForTheLength) {
    // The first two questions for the length get no answer. Each time the song is started and
    // asked about again, so 102 and 105:1 appear three times before the 200 arrives.
    player.lengthUnknownQueries = 2;
    ListBox1.DoubleClick(1);
    EXPECT_EQ(Received(), (Log{"101", "0", "name=c:\\m\\b.mp3", "102", "105:1", "102", "105:1", "102", "105:1"}));
    EXPECT_EQ(ListBox1.Item(1), "b.mp3 [00:10]  <-");
    // The mark is added to the row only; the stored text stays free of it.
    EXPECT_EQ(Store.Text(1), "b.mp3 [00:10]");
    EXPECT_EQ(Store.Played(1), 1);
    EXPECT_EQ(Label12.Text(), "Pos: 1");
    EXPECT_EQ(Label9.Text(), kPaths[1]);
    EXPECT_EQ(Label6.Text(), "[03:20]");
    EXPECT_EQ(TrackBar1.Max(), 200);
    EXPECT_TRUE(Timer1.Enabled());
}

TEST_F(PlaybackTest, OldPlayersGetTheNameOneCharacterAtATime) {
    // Below some version the name cannot go in one message. The characters posted singly are
    // joined in the log as "posted=".
    player.version = 0x1551;
    ListBox1.DoubleClick(0);
    EXPECT_EQ(Received(), (Log{"101", "0", "posted=c:\\m\\a.mp3", "102", "105:1"}));
}

TEST_F(PlaybackTest, PlayLoadsOnlyWhenThePlayerHoldsAnotherFile) {
    form.SpeedButton2Click();
    EXPECT_EQ(Received(), (Log{"101", "0", "name=c:\\m\\a.mp3", "102", "105:1", "102", "105:1"}));
    EXPECT_EQ(Label12.Text(), "Pos: 0");
    EXPECT_TRUE(Timer1.Enabled());
    // The player already holds this file, so Play only starts it again and asks for its length.
    form.SpeedButton2Click();
    EXPECT_EQ(Received(), (Log{"102", "105:1"}));
    // A click changes the current entry but not what the player holds, and the next Play finds
    // that they differ.
    ListBox1.Click(2);
    form.SpeedButton2Click();
    EXPECT_EQ(Received(), (Log{"101", "0", "name=c:\\m\\c.mp3", "102", "105:1", "102", "105:1"}));
    EXPECT_EQ(ListBox1.Item(2), "c.mp3 [00:10]  <-");
}

TEST_F(PlaybackTest, PlayWithoutACurrentPathMarksAndClearsPausedOnly) {
    Store.SelectCurrent(-1);
    // Gives an index without a path: the row can be marked although there is no file to play.
    Store.SetCurrentIndex(0);
    form.SpeedButton3Click();
    ASSERT_EQ(form.Playback().State(), PlayState::Paused);
    Received();
    form.SpeedButton2Click();
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(ListBox1.Item(0), "a.mp3 [00:10]  <-");
    EXPECT_EQ(form.Playback().State(), PlayState::Idle);
    // Clearing the pause starts nothing, so the timer stays off.
    EXPECT_FALSE(Timer1.Enabled());
}

TEST_F(PlaybackTest, PlayFailuresChangeWhatTheyReachedOnly) {
    Store.Clear();
    ListBox1.Clear();
    form.SpeedButton2Click();  // empty list: nothing
    EXPECT_TRUE(Received().empty());

    PutEntries(*this, FourEntries());
    // A current index of -1 with entries present is an error, unlike the empty list above, where
    // Play returns without doing anything.
    Store.SetCurrentIndex(-1);
    EXPECT_THROW(form.SpeedButton2Click(), RunError);  // no such row
    EXPECT_TRUE(Received().empty());

    ListBox1.DoubleClick(0);  // the player holds the first entry's file, stopped, its entry unmarked
    form.SpeedButton4Click();
    ListBox1.Click(0, 1);
    Received();
    // From here on the file is already loaded, so Play takes the short way: mark, start, ask for
    // the length, set the seek bar.
    player.lengthAlwaysUnknown = true;
    EXPECT_THROW(form.SpeedButton2Click(), RunError);  // the seek bar refuses a maximum of -1
    EXPECT_EQ(Received(), (Log{"102", "105:1"}));
    // The length is kept before the seek bar is set, and the label and the timer come after it.
    // The exception therefore leaves -1 stored, the label at zero from the stop, and the timer
    // off.
    EXPECT_EQ(form.Playback().SongLength(), -1);
    EXPECT_EQ(Label6.Text(), "[00:00]");
    EXPECT_FALSE(Timer1.Enabled());
    // Marking comes first, so it stays in effect.
    EXPECT_EQ(Store.Played(0), 1);
}

TEST_F(PlaybackTest, RightClickUnmarksTheSelectedRowAndARestoredEntry) {
    std::vector<EntryRow> rows = FourEntries();
    // Here the marker is part of the stored text itself, so unmarking has to remove it from the
    // entry as well as from the row.
    rows[2] = {"c.mp3 [00:10]  <-", kPaths[2], 1};  // restored as played
    PutEntries(*this, rows);
    ListBox1.DoubleClick(1);
    ListBox1.Click(3, 1);  // anywhere on the list: the selected row
    EXPECT_EQ(ListBox1.Item(1), "b.mp3 [00:10]");
    EXPECT_EQ(Store.Played(1), 0);
    EXPECT_EQ(ListBox1.ItemIndex(), 1);

    ListBox1.SetItemIndex(2);
    ListBox1.Click(0, 1);
    EXPECT_EQ(Store.Text(2), "c.mp3 [00:10]");
    EXPECT_EQ(ListBox1.Item(2), "c.mp3 [00:10]");
    EXPECT_EQ(Store.Played(2), 0);

    ListBox1.SetItemIndex(-1);
    ListBox1.Click(1, 1);  // no row selected: nothing
    // The button is remembered even when no row is selected and nothing else happens.
    EXPECT_EQ(form.Playback().LastMouseButton(), 2);
    EXPECT_EQ(ListBox1.Item(1), "b.mp3 [00:10]");
    EXPECT_TRUE(shell.errors.empty());
}

TEST_F(PlaybackTest, DoubleClickWithoutASelectionDoesNothing) {
    // The selected row decides, not the row under the mouse, so without a selection a double click
    // has nothing to start.
    ListBox1.SetItemIndex(-1);
    ListBox1.DoubleClick(7);  // below the rows
    EXPECT_EQ(ListBox1.Item(0), "a.mp3 [00:10]");
    ListBox1.Clear();
    ListBox1.DoubleClick(0);
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_TRUE(shell.errors.empty());
}

TEST_F(PlaybackTest, TickShowsTheClock) {
    // Positions are cut to whole seconds: 42500 ms is 42, leaving 200 - 42 = 158 s, or 02:38. Past
    // the end the remainder is negative and splits toward zero with the sign on both parts, so -61
    // gives -1:-1, while the seek bar stops at its maximum. Minutes run on beyond 59, and there
    // are no hours.
    struct Case {
        int32_t length, positionMs;
        int seekBar;
        const char *elapsed, *remaining;
    } cases[] = {
        {200, 42500, 42, "[00:42]", "<02:38>"},
        {100, 101000, 100, "[01:41]", "<00:-1>"},
        {100, 161000, 100, "[02:41]", "<-1:-1>"},
        {6000, 0, 0, "[00:00]", "<100:00>"},
    };
    player.playing = 1;
    for (const auto& c : cases) {
        player.lengthSeconds = c.length;
        // The length is asked for at a start only, so each case has to start the song anew.
        ListBox1.DoubleClick(0);
        player.positionMs = c.positionMs;
        Received();
        form.Timer1Timer();
        EXPECT_EQ(Received(), (Log{"105", "104", "104"}));
        EXPECT_EQ(TrackBar1.Position(), c.seekBar);
        EXPECT_EQ(Label8.Text(), c.elapsed);
        EXPECT_EQ(Label7.Text(), c.remaining);
    }
    // Still the length of the last case, 6000 s.
    EXPECT_EQ(Label6.Text(), "[100:00]");

    player.playing = 3;  // paused in the player: the clock stands and nothing starts
    player.positionMs = 9000;
    form.Timer1Timer();
    EXPECT_EQ(Label8.Text(), "[00:00]");
    EXPECT_EQ(Received(), (Log{"105", "104", "104"}));
}

TEST_F(PlaybackTest, SongEndAdvancesInListOrderAndWraps) {
    // The last entry wraps to the first, and an index outside the list, -1 or 9, also leads to the
    // first. The player is stopped throughout, so each tick sees a song that has ended.
    const std::tuple<int, int> cases[] = {{0, 1}, {3, 0}, {-1, 0}, {9, 0}};  // from, to
    for (const auto& [from, to] : cases) {
        Store.SetCurrentIndex(from);
        form.Timer1Timer();
        EXPECT_EQ(Store.Current(), to) << from;
        EXPECT_EQ(Store.CurrentPath(), kPaths[to]);
        EXPECT_EQ(ListBox1.ItemIndex(), to);
        // The marker belongs to the row; the entry's text is compared without it.
        EXPECT_EQ(ListBox1.Item(to), Store.Text(to) + "  <-");
        EXPECT_EQ(Label12.Text(), "Pos: " + std::to_string(to));
        const Log received = Received();
        // The first three messages are the tick's own questions; what comes after them is the
        // start.
        EXPECT_EQ(Log(received.begin() + 3, received.end()),
                  (Log{"101", "0", "name=" + kPaths[to], "102", "105:1"}));
    }
}

TEST_F(PlaybackTest, RandomPlaysEachEntryOnceThenStartsOver) {
    CheckBox9.UserSets(true);
    // Marks can exist beyond the last entry, and starting over has to clear those too.
    MarkSlot(Store, 10000);  // a slot past the list
    Store.Mark(2);           // already played by a double click
    Store.DropRowMarkers();
    ListBox1.Show(ListBox1Rows, 4);
    std::vector<int> order;
    for (int tick = 0; tick < 3; ++tick) {
        form.Timer1Timer();
        order.push_back(Store.Current());
    }
    // The order is random, so only the set of entries can be checked. Entry 2 must be missing, as
    // it was marked beforehand.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
    form.Timer1Timer();  // every entry played: all marks cleared, rows rebuilt, one picked
    EXPECT_EQ(Store.Played(10000), 0);
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
        marked += Store.Played(i);
        EXPECT_EQ(ListBox1.Item(i), Store.Text(i) + (i == Store.Current() ? "  <-" : ""));
    }
    // The entry just picked is the only one marked after starting over.
    EXPECT_EQ(marked, 1);
}

TEST_F(PlaybackTest, PauseAndResumeReturnToTheWholeSecondShown) {
    ListBox1.DoubleClick(0);
    player.playing = 1;
    player.positionMs = 42900;
    // The pause goes by the last tick, so the clock has to be read once before it.
    form.Timer1Timer();
    Received();
    form.SpeedButton3Click();
    // Pausing seeks to the end of the song, 200 s, instead of using a pause of the player's own.
    EXPECT_EQ(Received(), (Log{"106:200000"}));
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(form.Playback().State(), PlayState::Paused);
    form.SpeedButton3Click();
    // Resuming starts the song, then seeks to the second shown: 42900 ms was cut to 42 and comes
    // back as 42000.
    EXPECT_EQ(Received(), (Log{"102", "105:1", "106:42000"}));
    EXPECT_TRUE(Timer1.Enabled());
    EXPECT_EQ(form.Playback().State(), PlayState::Running);
}

TEST_F(PlaybackTest, PauseFirstThingAndDoubleClickWhilePaused) {
    form.SpeedButton3Click();
    EXPECT_EQ(Received(), (Log{"106"}));  // nothing started: seeks to 0
    ListBox1.DoubleClick(2);  // a song started ends the pause
    EXPECT_EQ(form.Playback().State(), PlayState::Running);
    EXPECT_TRUE(Timer1.Enabled());
    Received();
    form.SpeedButton3Click();  // pauses the new song, not resumes the old one's position
    EXPECT_EQ(Received(), (Log{"106:200000"}));
    EXPECT_EQ(form.Playback().State(), PlayState::Paused);
}

TEST_F(PlaybackTest, StopSendsThePlayerToTheEndAndResetsTheClock) {
    ListBox1.DoubleClick(0);
    player.playing = 1;
    player.positionMs = 5000;
    form.Timer1Timer();
    form.SpeedButton3Click();
    Received();
    // Stopping while paused sends the song to its end again and resets the clock, but keeps the
    // pause, so the state stays Paused.
    form.SpeedButton4Click();
    EXPECT_EQ(Received(), (Log{"106:200000"}));
    EXPECT_EQ(Label6.Text(), "[00:00]");
    EXPECT_EQ(Label7.Text(), "<00:00>");
    EXPECT_EQ(Label8.Text(), "[00:00]");
    EXPECT_EQ(TrackBar1.Position(), 0);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(form.Playback().State(), PlayState::Paused);
    // The file name stays on show, since the player still holds that file.
    EXPECT_EQ(Label9.Text(), kPaths[0]);
}

TEST_F(PlaybackTest, SkipsOnlyWhilePlayingSeekAndVolumeAlways) {
    // Each button asks whether a song plays before it sends its command, so a stopped (0) or
    // paused (3) player gets two questions and no command.
    const std::tuple<int32_t, Log> cases[] = {
        {1, {"104", "cmd40061", "104", "cmd40060"}},
        {0, {"104", "104"}},
        {3, {"104", "104"}},
    };
    for (const auto& [playing, expected] : cases) {
        player.playing = playing;
        form.SpeedButton1Click();
        form.SpeedButton5Click();
        EXPECT_EQ(Received(), expected) << playing;
    }
    // The player is still paused from the last case: the volume commands go out without a
    // question.
    form.Button6Click();
    form.Button7Click();
    EXPECT_EQ(Received(), (Log{"cmd40058", "cmd40059"}));
}

TEST_F(PlaybackTest, TheUsersMovesOfTheSeekBarSeekItsUpdatesFromCodeNever) {
    player.playing = 1;
    ListBox1.DoubleClick(0);
    player.positionMs = 150000;
    form.Timer1Timer();
    EXPECT_EQ(TrackBar1.Position(), 150);
    player.lengthSeconds = 100;
    // The maximum drops from 200 to 100 below the position of 150, and the bar moves by itself.
    ListBox1.DoubleClick(1);  // a shorter song: the position is clamped
    EXPECT_EQ(TrackBar1.Position(), 100);
    // Neither the tick nor that clamping may come back to the player as a seek.
    for (const std::string& m : Received()) EXPECT_NE(m.substr(0, 3), "106") << m;

    // From 100, Up goes to 99 and Down back to 100. A second Down changes nothing and so sends
    // nothing, and Home seeks to 0.
    const std::tuple<MoveKey, Log> moves[] = {
        {MoveKey::Up, {"106:99000"}}, {MoveKey::Down, {"106:100000"}}, {MoveKey::Down, {}}, {MoveKey::Home, {"106"}}};
    for (const auto& [key, expected] : moves) {
        TrackBar1.PressKey(key);
        EXPECT_EQ(Received(), expected);
    }
}

TEST_F(PlaybackTest, NoPhantomPlaysWithoutAPlayer) {
    ListBox1.DoubleClick(0);
    // No answer must not be read as "stopped", or each tick would start another entry that nobody
    // hears.
    player.hung = true;  // no answer within the bound
    form.Timer1Timer();
    player.hung = false;
    player.Close();
    // With the player gone the ticks have to leave current entry, marks and rows alone, however
    // many come.
    for (int tick = 0; tick < 5; ++tick) form.Timer1Timer();
    EXPECT_EQ(Store.Current(), 0);
    EXPECT_EQ(Store.Played(1), 0);
    EXPECT_EQ(ListBox1.Item(1), "b.mp3 [00:10]");

    ScriptedPlayer& again = bus.AddPlayer();  // a player is there again and stopped: play on
    again.version = 0x2004;
    // A player that really answers that it is stopped counts as the end of the song, so the list
    // moves on by one.
    form.Timer1Timer();
    EXPECT_EQ(Store.Current(), 1);
}

// A player gone, or one that never tells the length: the start ends showing
// length zero, the entry played and the timer on.
TEST(PlaybackLengthTest, AStartWithoutALengthShowsZero) {
    const std::pair<const char*, void (*)(ScriptedPlayer&)> cases[] = {
        {"player gone", [](ScriptedPlayer& p) { p.Close(); }},
        {"length never told", [](ScriptedPlayer& p) { p.lengthAlwaysUnknown = true; }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // A form of its own for each case, since closing the player or silencing its length would
        // carry over.
        PlaybackForm t;
        setUp(t.player);
        t.ListBox1.DoubleClick(3);
        // A double click ends with a length of 0, which the seek bar accepts, whereas Play on a
        // file already held keeps -1 and throws.
        EXPECT_EQ(t.form.Playback().SongLength(), 0);
        EXPECT_EQ(t.Label6.Text(), "[00:00]");
        EXPECT_EQ(t.TrackBar1.Max(), 0);
        EXPECT_TRUE(t.Timer1.Enabled());
        EXPECT_EQ(t.Store.Played(3), 1);
    }
}

TEST_F(PlaybackTest, AClearedListStopsTheAdvance) {
    ListBox1.DoubleClick(0);
    form.Button8Click();
    Received();
    form.Timer1Timer();
    // The tick still asks its three questions, but with no entries there is nothing to start.
    EXPECT_EQ(Received(), (Log{"105", "104", "104"}));
    EXPECT_EQ(Store.Current(), 0);
    EXPECT_TRUE(Timer1.Enabled());
}

TEST_F(PlaybackTest, LengthsASeekCannotCarryAreUnknownAndSeeksStayInRange) {
    struct Case {
        int32_t answer;
        int32_t length;
        const char* shown;
        const char* pause;
    };
    // A seek is sent as 32-bit milliseconds. 2147483 s gives 2147483000, which still fits; 2147484
    // s would exceed 2147483647, so that length counts as unknown and is held as 0, as negative
    // answers are.
    const Case cases[] = {
        {2147483, 2147483, "[35791:23]", "106:2147483000"},
        {2147484, 0, "[00:00]", "106"},
        {INT32_MAX, 0, "[00:00]", "106"},
        {-2, 0, "[00:00]", "106"},
        {INT32_MIN, 0, "[00:00]", "106"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        player.lengthSeconds = c.answer;
        // The new start also ends the pause left by the previous case; otherwise the button below
        // would resume instead of pausing.
        ListBox1.DoubleClick(0);
        EXPECT_EQ(form.Playback().SongLength(), c.length);
        EXPECT_EQ(Label6.Text(), c.shown);
        Received();
        form.SpeedButton3Click();
        EXPECT_EQ(Received(), Log{c.pause});
    }
}

TEST_F(PlaybackTest, TheLongestSongsClockAndSeekBarAndAnUnknownPosition) {
    player.lengthSeconds = 2147483;
    player.playing = 1;
    ListBox1.DoubleClick(0);
    // The largest position the player can report, 2147483647 ms, is cut to 2147483 s, exactly the
    // length, so nothing remains.
    player.positionMs = INT32_MAX;
    form.Timer1Timer();
    EXPECT_EQ(TrackBar1.Position(), 2147483);
    EXPECT_EQ(Label8.Text(), "[35791:23]");
    EXPECT_EQ(Label7.Text(), "<00:00>");
    Received();
    TrackBar1.PressKey(MoveKey::Up);
    EXPECT_EQ(Received(), Log{"106:2147482000"});
    // A negative position means unknown: the clock keeps its last reading.
    player.positionMs = -5000;
    form.Timer1Timer();
    EXPECT_EQ(Label8.Text(), "[35791:23]");
}

TEST(PlaybackArithmetic, SeeksAndClockWorkInSixtyFourBits) {
    // Results are held between 0 and INT32_MAX, and the limit has to be checked before
    // multiplying, as the extreme 64-bit inputs would overflow otherwise.
    const std::pair<int64_t, int32_t> seeks[] = {
        {-1, 0}, {0, 0}, {1, 1000}, {2147483, 2147483000}, {2147484, INT32_MAX}, {INT64_MAX, INT32_MAX}, {INT64_MIN, 0}};
    for (const auto& [seconds, ms] : seeks) EXPECT_EQ(SeekMilliseconds(seconds), ms) << seconds;
    // 5000 ms is 5 s, and -2147483648 - 5 no longer fits in 32 bits. The result, -2147483653,
    // splits into -35791394 minutes and -13 seconds.
    EXPECT_EQ(ClockAt(5000, INT32_MIN).remaining, "<-35791394:-13>");
    EXPECT_EQ(ClockAt(INT32_MAX, INT32_MAX).remaining, "<35755602:44>");
}

TEST_F(PlaybackTest, TheTimerPollsAtItsFloorNearAStartOrAnEndAndOnceASecondBetween) {
    player.playing = 1;
    ListBox1.DoubleClick(0);
    EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);  // right after a start
    // Away from the ends, the wait lasts until the clock next changes: at 50400 ms that is 600 ms,
    // and on a whole second it is 1000. The rows run in order on one song, so each also shows that
    // the earlier pace does not stick.
    const std::tuple<int32_t, int32_t, unsigned> ticks[] = {
        {1, 100, poll::kFloorMs},     // {playing, position, interval}
        {1, 1000, 1000},
        {1, 199800, poll::kFloorMs},  // the last quarter second of 200 s
        {3, 199800, poll::kIdleMs},   // paused at the player
        {1, 50400, 600},
    };
    for (const auto& [playing, position, interval] : ticks) {
        player.playing = playing;
        player.positionMs = position;
        form.Timer1Timer();
        EXPECT_EQ(Timer1.Interval(), interval) << position;
    }
    TrackBar1.PressKey(MoveKey::End);  // a jump may land near the end
    EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);
}

TEST_F(PlaybackTest, TheTickThatSeesTheEndStartsTheNextEntryAtTheFloor) {
    PlayingPolledEverySecond(DoubleClickFirst);
    player.playing = 0;
    // A position of no use: the new pace has to come from the start of the next entry, not from
    // this answer or the slow pace before it.
    player.positionMs = -1;
    form.Timer1Timer();
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);
}

TEST_F(PlaybackTest, PlayAndResumeStartTheTimerAtItsFloor) {
    PlayingPolledEverySecond([](PlaybackForm& f) { f.form.SpeedButton2Click(); });
    // The file is already held, so this Play only restarts it, and that alone must bring the fast
    // pace back.
    form.SpeedButton2Click();
    EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);
    // The position is still 50000 ms, so this tick slows the timer again; without it the check
    // after the resume would pass on the pace left by Play.
    form.Timer1Timer();
    form.SpeedButton3Click();  // pause
    form.SpeedButton3Click();  // resume
    EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);
    EXPECT_TRUE(Timer1.Enabled());
}

TEST_F(PlaybackTest, SkipsWhilePlayingPollAtTheFloorUntilTheNextTick) {
    PlayingPolledEverySecond(DoubleClickFirst);
    for (const auto skip : {&Tform1::SpeedButton5Click, &Tform1::SpeedButton1Click}) {
        // Brings the pace back to a second, so that each skip is seen to shorten it by itself.
        form.Timer1Timer();
        ASSERT_EQ(Timer1.Interval(), 1000u);
        (form.*skip)();
        EXPECT_EQ(Timer1.Interval(), poll::kFloorMs);
    }
    // Slows the timer once more after the last skip, while the player still counts as playing.
    form.Timer1Timer();
    player.playing = 3;
    form.SpeedButton5Click();  // no skip while paused: the pace stays
    EXPECT_EQ(Timer1.Interval(), 1000u);
}

TEST_F(PlaybackTest, AFileAnOldPlayerCannotOpenIsPassedOverUnmarkedAndNamedInOneBox) {
    const std::string nihon = "c:\\m\\\xe6\x97\xa5.mp3";  // no form in the code page, no short name
    std::vector<EntryRow> rows = FourEntries();
    // Only the path is changed; the row keeps its text.
    rows[1].path = nihon;
    PutEntries(*this, rows);
    // The song ends: b cannot reach this player, so c plays and b stays unmarked.
    Store.SelectCurrent(0);
    // No start has turned the timer on yet, so it is set by hand to see that passing over a file
    // does not turn it off.
    Timer1.SetEnabled(true);
    // The player is stopped, so this one tick tries entry 1, gives it up and goes on to entry 2.
    form.Timer1Timer();
    EXPECT_EQ(Store.Current(), 2);
    EXPECT_EQ(Store.Played(1), 0);
    EXPECT_EQ(Store.Played(2), 1);
    EXPECT_EQ(Label9.Text(), kPaths[2]);
    EXPECT_EQ(shell.errors, std::vector<std::string>{
                                "The player cannot open this file: its version takes only names in the system code "
                                "page, and no short name was found.\nc:\\m\\\xe6\x97\xa5.mp3"});
    EXPECT_TRUE(Timer1.Enabled());
    // A double click on it sends nothing and marks nothing.
    Received();
    // Makes entry 1 current first, as a real double click does with its first press.
    ListBox1.Click(1);
    ListBox1.DoubleClick(1);
    EXPECT_EQ(Received(), Log{"0"});  // only its version was asked
    EXPECT_EQ(Store.Played(1), 0);
    EXPECT_EQ(shell.errors.size(), 2u);
    // With a short name on the volume it goes by that name.
    files.shortPaths[nihon] = "c:\\m\\NIHON~1.MP3";
    ListBox1.DoubleClick(1);
    // The first 0 asks the version to decide how the file can be named, and the second belongs to
    // the load itself. Both differ from an ordinary start only by that extra question.
    EXPECT_EQ(Received(), (Log{"0", "101", "0", "name=c:\\m\\NIHON~1.MP3", "102", "105:1"}));
    EXPECT_EQ(Store.Played(1), 1);
}

TEST_F(PlaybackTest, TheFileThePlayerHoldsAndThePauseSecondAreKeptByTheModelNotReadFromControls) {
    // The label naming the file and the seek bar say something else than what happened.
    Label9.SetText(kPaths[0]);
    form.SpeedButton2Click();
    // Although the label already names this file, Play loads it, because the player was never
    // given it.
    EXPECT_EQ(Received(), (Log{"101", "0", "name=c:\\m\\a.mp3", "102", "105:1", "102", "105:1"}));
    player.playing = 1;
    player.positionMs = 42500;
    form.Timer1Timer();
    EXPECT_EQ(TrackBar1.Position(), 42);
    TrackBar1.SetPosition(7);  // from code: no seek, and not where the song is
    Received();
    // The first press pauses and the second resumes. The seek goes to second 42 from the last
    // tick, not to the 7 the bar shows.
    form.SpeedButton3Click();
    form.SpeedButton3Click();
    const Log resumed = Received();
    EXPECT_EQ(resumed.back(), "106:42000");
}
