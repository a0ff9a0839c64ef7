// Playback's transitions: from each state, each event, what the player is
// sent, the state it ends in, and whether the timer polls after it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "player/playback_machine.h"
#include "tests/support/entry_rows.h"
#include "tests/support/mem_bus.h"
#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"
#include "tests/support/player_log.h"

namespace {

using Log = std::vector<std::string>;

// A list of three entries, the first current, and a stopped player whose songs last 200 s.
struct Playback {
    // Members are built in the order declared, and the later ones use the earlier: the player
    // lives on the bus and the machine is handed the store, the filter and the rest. The machine
    // must therefore stay last.
    MemBus bus;
    ScriptedPlayer& player = bus.AddPlayer();
    WAInt winamp{bus};
    TrackStore store;
    MemFileSystem files;
    MemCodePage codePage;
    MemClock clock;
    RandomGenerator random;
    ListFilter shown;
    PlaybackMachine machine{PlaybackList(store, shown), winamp, files, codePage, clock, random};

    Playback() {
        SetEntries(store, {{"a [00:10]", "c:\\m\\a.mp3", 0}, {"b [00:10]", "c:\\m\\b.mp3", 0},
                           {"c [00:10]", "c:\\m\\c.mp3", 0}});
        store.SelectCurrent(0);
        // A player of this version is sent the file name in one message, logged as "name=".
        player.version = 0x2004;
        // The entries say 10 seconds, so a length of 200 seen in a test can only be the player's
        // answer.
        player.lengthSeconds = 200;
    }

    // Idle as created; Running with the first entry started; Paused after that.
    void Reach(PlayState state) {
        // Goes through the machine's own events instead of setting a state, so what the machine
        // remembers fits the state it is in.
        if (state != PlayState::Idle) machine.DoubleClick(0);
        if (state == PlayState::Paused) machine.Pause();
        // A failure here leaves only this function; the calling test goes on.
        ASSERT_EQ(machine.State(), state);
        // Throws away what getting here sent, so a test sees only the messages of its own event.
        TakeLog(player);
    }
};

// One row of the table: the state before, the player's answer, the event, and what has to follow.
// An empty `polling` means that the event says nothing about the timer, which then stays as it is,
// on or off.
struct Transition {
    const char* name;
    PlayState from;
    int32_t playing;  // the player's answer to is-playing
    std::function<PlaybackView(PlaybackMachine&)> event;
    PlayState to;
    // Messages by number, with the argument after a colon unless it is zero, so a seek to 0 is
    // plain "106". As used here, 102 starts the song, 104 asks whether it plays, 105 asks for the
    // position, 105:1 for the length, and 106 seeks in milliseconds.
    Log sent;
    std::optional<bool> polling;
};

const char* const kLoadA = "name=c:\\m\\a.mp3";
const char* const kLoadB = "name=c:\\m\\b.mp3";

// Loading a file sends 101, 0, the name, 102 and 105:1. A double click stops there, while Play
// follows a load with its own 102 and 105:1, which is why that pair appears twice in the first
// row. Pause and stop both seek to the end, 200 s giving 106:200000; before a start the length is
// still zero, so the seek goes to 0.
const Transition kTransitions[] = {
    {"play loads the current entry", PlayState::Idle, 0, [](PlaybackMachine& m) { return m.Play(); },
     PlayState::Running, {"101", "0", kLoadA, "102", "105:1", "102", "105:1"}, true},
    {"play again restarts the file the player holds", PlayState::Running, 1, [](PlaybackMachine& m) { return m.Play(); },
     PlayState::Running, {"102", "105:1"}, true},
    {"play ends a pause", PlayState::Paused, 0, [](PlaybackMachine& m) { return m.Play(); }, PlayState::Running,
     {"102", "105:1"}, true},
    {"double click starts the row", PlayState::Idle, 0, [](PlaybackMachine& m) { return m.DoubleClick(1); },
     PlayState::Running, {"101", "0", kLoadB, "102", "105:1"}, true},
    {"double click while paused starts the row", PlayState::Paused, 0,
     [](PlaybackMachine& m) { return m.DoubleClick(1); }, PlayState::Running, {"101", "0", kLoadB, "102", "105:1"},
     true},
    {"double click beside the rows does nothing", PlayState::Running, 1,
     [](PlaybackMachine& m) { return m.DoubleClick(-1); }, PlayState::Running, {}, std::nullopt},
    {"a tick while the song plays only reads the clock", PlayState::Running, 1,
     [](PlaybackMachine& m) { return m.Tick(false); }, PlayState::Running, {"105", "104", "104"}, std::nullopt},
    {"a tick after the song ended starts the next entry", PlayState::Running, 0,
     [](PlaybackMachine& m) { return m.Tick(false); }, PlayState::Running,
     {"105", "104", "104", "101", "0", kLoadB, "102", "105:1"}, std::nullopt},
    {"pause holds the song at its end", PlayState::Running, 1, [](PlaybackMachine& m) { return m.Pause(); },
     PlayState::Paused, {"106:200000"}, false},
    {"pause before anything started", PlayState::Idle, 0, [](PlaybackMachine& m) { return m.Pause(); },
     PlayState::Paused, {"106"}, false},
    {"pause again resumes where it paused", PlayState::Paused, 0, [](PlaybackMachine& m) { return m.Pause(); },
     PlayState::Running, {"102", "105:1", "106"}, true},
    {"stop sends the song to its end", PlayState::Running, 1, [](PlaybackMachine& m) { return m.Stop(); },
     PlayState::Idle, {"106:200000"}, false},
    {"stop keeps a pause to resume", PlayState::Paused, 0, [](PlaybackMachine& m) { return m.Stop(); },
     PlayState::Paused, {"106:200000"}, false},
    {"skip while playing", PlayState::Running, 1, [](PlaybackMachine& m) { return m.SkipForward(); },
     PlayState::Running, {"104", "cmd40060"}, std::nullopt},
    {"no skip while stopped", PlayState::Idle, 0, [](PlaybackMachine& m) { return m.SkipBack(); }, PlayState::Idle,
     {"104"}, std::nullopt},
    {"seek", PlayState::Running, 1, [](PlaybackMachine& m) { return m.Seek(7); }, PlayState::Running, {"106:7000"},
     std::nullopt},
    {"seek while paused stays paused", PlayState::Paused, 0, [](PlaybackMachine& m) { return m.Seek(7); },
     PlayState::Paused, {"106:7000"}, std::nullopt},
    {"right button unmarks and sends nothing", PlayState::Running, 1,
     [](PlaybackMachine& m) { return m.Press(1, 0); }, PlayState::Running, {}, std::nullopt},
};

}  // namespace

TEST(PlaybackMachine, Transitions) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(t.name);
        // A new machine and player for each row, so no row depends on the one before it.
        Playback p;
        p.Reach(t.from);
        // Set after Reach, so that the answer applies to the event alone.
        p.player.playing = t.playing;
        const PlaybackView view = t.event(p.machine);
        EXPECT_EQ(TakeLog(p.player), t.sent);
        EXPECT_EQ(p.machine.State(), t.to);
        EXPECT_EQ(view.polling, t.polling);
    }
}

TEST(PlaybackMachine, PlayLoadsOnlyWhenTheCurrentEntryIsNotTheFileThePlayerHolds) {
    Playback p;
    p.Reach(PlayState::Running);
    p.machine.Release();  // the left button pressed and released on row 2: it is current
    p.machine.Press(0, 2);
    // The selection follows a press of the left button, so it makes entry 2 current; the player
    // still holds the first entry's file, and Play has to load.
    p.machine.Select(2);
    const PlaybackView view = p.machine.Play();
    EXPECT_EQ(TakeLog(p.player), (Log{"101", "0", "name=c:\\m\\c.mp3", "102", "105:1", "102", "105:1"}));
    EXPECT_EQ(view.song, "c:\\m\\c.mp3");
    EXPECT_EQ(view.position, "Pos: 2");
    // Names the rows whose text changed, here the one that gained the mark, so the caller need not
    // redraw the others.
    EXPECT_EQ(view.rows, std::vector<int>{2});
    EXPECT_EQ(p.store.Row(2), "c [00:10]  <-");
}

TEST(PlaybackMachine, TheMarkToggleUnmarksTheEntryAndItsRow) {
    Playback p;
    p.Reach(PlayState::Running);
    // Starting the entry marked it; without that the checks after the press would prove nothing.
    ASSERT_TRUE(p.store.Played(0));
    ASSERT_EQ(p.store.Row(0), "a [00:10]  <-");
    // The first argument is the button, 1 for the right one and 0 for the left; the second is the
    // row.
    const PlaybackView view = p.machine.Press(1, 0);
    EXPECT_FALSE(p.store.Played(0));
    EXPECT_EQ(p.store.Row(0), "a [00:10]");
    EXPECT_EQ(view.rows, std::vector<int>{0});
}

TEST(PlaybackMachine, TheSongEndAdvanceSelectsMarksAndShowsTheNextEntry) {
    Playback p;
    p.Reach(PlayState::Running);
    p.player.playing = 0;
    // The argument chooses random order; false takes the entries in list order.
    const PlaybackView view = p.machine.Tick(false);
    EXPECT_EQ(p.store.Current(), 1);
    EXPECT_EQ(view.selectedRow, 1);
    EXPECT_EQ(view.rows, std::vector<int>{1});
    EXPECT_EQ(view.song, "c:\\m\\b.mp3");
    // The 200 seconds the player reports, 3 * 60 + 20, and not the 10 in the entry's text.
    EXPECT_EQ(view.length, "[03:20]");
    EXPECT_EQ(view.seekMax, 200);
    EXPECT_FALSE(view.allRows);
}

TEST(PlaybackMachine, UnderAFilterItTakesAndReturnsTheRowsShown) {
    Playback p;
    SetEntries(p.store,
               {{"abba one", "c:\\m\\1.mp3", 0}, {"other", "c:\\m\\2.mp3", 0}, {"abba two", "c:\\m\\3.mp3", 0}});
    p.shown.Type("abba", p.store, nullptr, [] { return false; });  // entries 0 and 2, in rows 0 and 1
    // The current entry is the one the filter hides. Row numbers and entry numbers differ from
    // here on: row 1 is entry 2.
    p.store.SelectCurrent(1);

    // The file started is that of row 1, entry 2, while the mark goes to the current entry, 1.
    // That one has no row, so there is nothing to redraw.
    PlaybackView view = p.machine.DoubleClick(1);
    EXPECT_EQ(view.song, "c:\\m\\3.mp3");
    EXPECT_TRUE(p.store.Played(1));
    EXPECT_EQ(view.rows, std::vector<int>{}) << "the entry marked has no row shown";
    EXPECT_EQ(p.machine.DoubleClick(2).song, std::nullopt) << "no row 2 is shown";

    // The song has ended, and the advance has to stay within the shown entries 0 and 2, passing
    // over entry 1.
    p.player.playing = 0;
    view = p.machine.Tick(false);
    EXPECT_EQ(p.store.Current(), 0) << "after the last shown entry, the first";
    EXPECT_EQ(view.selectedRow, 0);
    EXPECT_EQ(view.rows, std::vector<int>{0});

    // Row 1 is translated to entry 2 on the way in, and the row number comes back in the view.
    view = p.machine.Press(1, 1);
    EXPECT_FALSE(p.store.Played(2));
    EXPECT_EQ(view.rows, std::vector<int>{1});

    p.machine.Release();
    p.machine.Press(0, 1);
    // The store is given the entry number, 2, for the selected row 1.
    p.machine.Select(1);
    EXPECT_EQ(p.store.Current(), 2);

    // Entry 0 was marked by the advance above, so with this both shown entries count as played.
    p.store.Mark(2);
    // Random order finds nothing left unplayed among the shown entries, clears their marks and
    // picks again, so both rows need redrawing and one of them carries the new mark.
    view = p.machine.Tick(true);
    EXPECT_EQ(view.allRows, 2) << "every shown entry played: both rows shown again";
    EXPECT_EQ(view.rows.size(), 1u);
}
