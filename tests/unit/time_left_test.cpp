/*
 * Pins down the playing time left in a list, first as a calculation and then as the line a window
 * shows. The table turns plain seconds into a store, hands it to ComputeTimeLeft with the order
 * and the play position, and compares the text made from the result. The window test fires form
 * events in sequence, and each expected value builds on the list left by the step before.
 */
#include <gtest/gtest.h>

#include "player/time_left.h"
#include "tests/support/mem_form.h"

namespace {

// A list of entries of these seconds; the marked ones played, one current.
TrackStore ListOf(const std::vector<uint64_t>& seconds, const std::vector<int>& played, int current) {
    TrackStore store;
    for (size_t i = 0; i < seconds.size(); ++i) store.Add("c:\\" + std::to_string(i) + ".mp3", "e", seconds[i]);
    // Marks and the current entry are row numbers, so they can be set only after the rows are
    // added.
    for (const int i : played) store.Mark(i);
    store.SelectCurrent(current);
    return store;
}

struct Case {
    const char* name;
    std::vector<uint64_t> seconds;
    std::vector<int> played;
    int current;
    bool random;
    // State, the song's length, then the seconds already played. {Running, 120, 30} leaves 90, and
    // the entries of 180 and 240 after it make 510, shown as 0:08:30. The length here wins over
    // the list's: 130 - 10 + 180 = 300, although the list says 100.
    PlayPosition at;
    const char* shown;  // the clock reads 10:00 and the end is its own "H:MM" later
};

// Seconds short of a minute are dropped and the day wraps at 24 hours: 9000 seconds are 150
// minutes, and 600 + 150 = 750 reads 12:30.
std::string EndsAfter(uint64_t seconds) {
    const uint64_t minutes = (10 * 60 + seconds / 60) % (24 * 60);
    return std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
}

}  // namespace

TEST(TimeLeftTest, WhatIsLeftInEachStateAndOrder) {
    const PlayState Idle = PlayState::Idle, Running = PlayState::Running, Paused = PlayState::Paused;
    const std::vector<Case> cases = {
        {"empty list", {}, {}, -1, false, {Idle, 0, 0}, "0:00:00"},
        {"empty list at random", {}, {}, -1, true, {Idle, 0, 0}, "0:00:00"},
        {"in order, playing the second of four", {60, 120, 180, 240}, {0, 1}, 1, false, {Running, 120, 30},
         "0:08:30, ends 10:08"},
        {"the player's length over the list's estimate", {60, 100, 180}, {}, 1, false, {Running, 130, 10},
         "0:05:00, ends 10:05"},
        {"at random: the rest of the song and every entry not played", {60, 120, 180, 240}, {0, 3, 2}, 2, true,
         {Running, 180, 100}, "0:03:20, ends 10:03"},
        {"the last entry", {60, 120}, {0, 1}, 1, false, {Running, 120, 119}, "0:00:01, ends 10:00"},
        {"paused", {3600, 7200}, {0}, 0, false, {Paused, 3600, 1800}, "2:30:00, ends 12:30"},
        {"idle in order: from the current entry, no end", {60, 120, 180}, {0}, 1, false, {Idle, 0, 0}, "0:05:00"},
        {"idle at random: every entry not played", {60, 120, 180}, {1}, 1, true, {Idle, 0, 0}, "0:04:00"},
        {"idle, no current entry: the whole list", {60, 120}, {}, -1, false, {Idle, 0, 0}, "0:03:00"},
        {"an entry of unknown length", {60, 0, 180}, {}, 0, false, {Running, 60, 0}, "0:04:00+, ends 10:04"},
        {"past a day", {50000, 43790}, {}, 0, false, {Idle, 0, 0}, "26:03:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrackStore store = ListOf(c.seconds, c.played, c.current);
        const TimeLeft left = ComputeTimeLeft(store, c.random, c.at);
        // An end time is passed for every row, idle ones too; the idle rows expect it to be left
        // out.
        EXPECT_EQ(TimeLeftText(left, EndsAfter(left.seconds)), c.shown);
    }
}

// The line follows the list, the marks and the Random option at the event that changes them.
TEST(TimeLeftTest, TheWindowsLineFollowsEveryEvent) {
    MemForm m;
    for (const uint64_t seconds : {60, 120, 180}) m.Store.Add("c:\\" + std::to_string(seconds), "e", seconds);
    m.Store.Mark(2);
    m.Store.SelectCurrent(1);
    m.Store.DropRowMarkers();
    m.ListBox1.Show(m.ListBox1Rows, m.Store.Count());
    // The store was filled directly, so an event has to pass before the line is read. In order,
    // the time runs from the current entry and ignores marks: 120 + 180 = 300.
    m.events.Fire(control_id::Form, FormEvent::Timer);
    EXPECT_EQ(m.TimeLeftText.Text(), "0:05:00");
    // At random only the unplayed entries count, 60 + 120 = 180; deleting the first row below then
    // leaves 120.
    m.CheckBox9.UserSets(true);
    EXPECT_EQ(m.TimeLeftText.Text(), "0:03:00");
    m.ListBox1.SetItemIndex(0);
    m.events.Fire(control_id::Button9, FormEvent::Click);  // DEL
    EXPECT_EQ(m.TimeLeftText.Text(), "0:02:00");
    m.events.Fire(control_id::Button8, FormEvent::Click);  // Clear playlist
    EXPECT_EQ(m.TimeLeftText.Text(), "0:00:00");
}
