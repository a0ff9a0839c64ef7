// Undo and Redo: every change of the list's entries, order or texts is one
// step, taken back and done again exactly.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"
#include "tracklist/track_list.h"
#include "tracklist/undo/removed_rows.h"

namespace {

// Everything of the list a step may change and Undo brings back.
struct ListState {
    std::vector<std::string> rows;  // as shown, row markers included
    std::vector<std::string> paths;
    std::vector<bool> played;
    std::vector<uint64_t> seconds;
    int32_t current = 0;
    std::string currentPath;
    // Held apart from seconds: PutList sets 99 while its entries add up to 15, so a total worked
    // out anew from the entries would not match.
    uint64_t total = 0;
    bool operator==(const ListState& o) const {
        return rows == o.rows && paths == o.paths && played == o.played && seconds == o.seconds &&
               current == o.current && currentPath == o.currentPath && total == o.total;
    }
    bool operator!=(const ListState& o) const { return !(*this == o); }
};

// GoogleTest prints a value through this operator when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ListState& s) {
    out << "current " << s.current << " '" << s.currentPath << "' total " << s.total << ":";
    // Bounded by rows alone, so the other three lists must be as long; StateOf fills them from the
    // same store.
    for (size_t i = 0; i < s.rows.size(); ++i)
        out << " {'" << s.rows[i] << "', '" << s.paths[i] << "', " << s.played[i] << ", " << s.seconds[i] << "}";
    return out;
}

ListState StateOf(const TrackStore& store) {
    // The values go in by position, in the order the members are declared, so moving a member
    // means changing this line too. The three empty lists are filled below, one element per entry.
    ListState state{store.Rows(), {}, {}, {}, store.Current(), store.CurrentPath(), store.TotalSeconds()};
    for (int i = 0; i < store.Count(); ++i) {
        state.paths.push_back(store.Path(i));
        state.played.push_back(store.Played(i));
        state.seconds.push_back(store.Seconds(i));
    }
    return state;
}

struct UndoTest : ::testing::Test {
    MemFileSystem files;
    MemCodePage codePage;
    MemClock clock;

    UndoTest() {
        for (const char* name : {"x.mp3", "y.mp3"}) files.AddFile(std::string("c:\\n\\") + name, 16000);
        // Names y before x, the reverse of the order the files are added in.
        files.AddFileWithContent("c:\\p.m3u", "c:\\n\\y.mp3\r\nc:\\n\\x.mp3\r\n");
    }
    // An unsorted list with a duplicate, played entries, a row marker, a
    // current entry and a total of its own, none of it a step.
    static void PutList(TrackStore& store) {
        store.Add("c:\\m\\d.mp3", "d one [00:04]", 4);
        store.Add("c:\\m\\b.mp3", "b two [00:02]", 2);
        // The same path as the first entry but for the letter case, which makes it the duplicate.
        store.Add("C:\\M\\D.MP3", "D three [00:05]", 5);
        store.Add("c:\\m\\a.mp3", "a four [00:01]", 1);
        store.Add("c:\\m\\c.mp3", "c five [00:03]", 3);
        // Entries 1 and 2 are marked before the markers are dropped and entry 4 after, so all
        // three count as played but only the last keeps a marker in its row. Another order would
        // lose that difference.
        store.Mark(1);
        store.Mark(2);
        store.DropRowMarkers();
        store.Mark(4);  // playing now: its row shows the marker
        store.SelectCurrent(4);
        store.RestoreCurrent(4, "c:\\m\\c.mp3", 99);
    }
};

}  // namespace

TEST_F(UndoTest, EveryKindOfStepIsTakenBackAndDoneAgainExactly) {
    // Each function must make exactly one step, since CanUndo has to be false after a single Undo;
    // setting an option on the way therefore may not count as one. The selection 4, 0, 2, 0 is
    // unsorted and names row 0 twice, yet is one step as well.
    const std::pair<const char*, std::function<void(TrackList&)>> steps[] = {
        {"search replacing", [](TrackList& l) { l.Search("c:\\n", nullptr); }},
        {"search adding", [](TrackList& l) { l.SetOption(&ListOptions::addMp3, true); l.Search("c:\\n", nullptr); }},
        {"open", [](TrackList& l) { l.SetOption(&ListOptions::addMp3, true); l.Open({"c:\\n\\y.mp3"}, OpenedFrom::Drop, nullptr); }},
        {"load play list", [](TrackList& l) { l.LoadPlaylist("c:\\p.m3u"); }},
        {"look for moved", [](TrackList& l) { l.LookForMoved("c:\\n", {{"c:\\old\\x.mp3", 7, 1}}, nullptr); }},
        {"delete one", [](TrackList& l) { l.Delete(1); }},
        {"delete a selection", [](TrackList& l) { l.Delete(std::vector<int32_t>{4, 0, 2, 0}); }},
        {"remove duplicates", [](TrackList& l) { l.RemoveDuplicates(3); }},
        {"clear", [](TrackList& l) { l.Clear(); }},
        {"sort", [](TrackList& l) { l.Sort(); }},
        {"format", [](TrackList& l) { l.SetOption(&FormatOptions::spacesToUnderscores, true); l.Format(); }},
        {"fit", [](TrackList& l) { l.Fit({3, 0, 4}); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // A new store and list for each step, so that no earlier step is left to undo; the files,
        // code page and clock are shared by all of them.
        TrackStore store;
        TimesCache cache;
        TrackList list(store, cache, files, codePage, clock);
        PutList(store);
        const ListState before = StateOf(list.Store());
        step(list);
        const ListState after = StateOf(list.Store());
        // A step without effect would make the comparison after Undo pass without testing
        // anything. A failure here ends the whole test, not just this step.
        ASSERT_NE(after, before) << "the step changes nothing";
        ASSERT_TRUE(list.CanUndo());
        EXPECT_FALSE(list.CanRedo());

        const ListView undone = list.Undo();
        EXPECT_EQ(StateOf(list.Store()), before);
        EXPECT_EQ(undone.rows, list.Store().Count());
        // Row 4 is the current entry PutList set, whatever the step did to it. The summary shows
        // its total of 99 seconds as 1 minute 39, next to the 5 entries.
        EXPECT_EQ(undone.selected, 4);
        EXPECT_EQ(undone.summary, "5 [00:01:39]");
        EXPECT_FALSE(list.CanUndo());
        EXPECT_TRUE(list.CanRedo());

        list.Redo();
        EXPECT_EQ(StateOf(list.Store()), after);
        EXPECT_FALSE(list.CanRedo());
    }
}

TEST_F(UndoTest, ANewChangeAfterUndoCannotBeRedone) {
    TrackStore store;
    TimesCache cache;
    TrackList list(store, cache, files, codePage, clock);
    PutList(store);
    const ListState before = StateOf(list.Store());
    // The second call removes what was row 1. Undo brings that row back and leaves its step to be
    // redone, until the sort takes its place. The history then holds the first deletion and the
    // sort, so two Undos lead back to before.
    list.Delete(0);
    list.Delete(0);
    list.Undo();
    list.Sort();
    EXPECT_FALSE(list.CanRedo());
    EXPECT_TRUE(list.Redo().rows == std::nullopt) << "nothing to show";
    list.Undo();
    list.Undo();
    EXPECT_EQ(StateOf(list.Store()), before);
    EXPECT_FALSE(list.CanUndo());
}

TEST_F(UndoTest, SmallDeletionsKeepSmallSteps) {
    TrackStore store;
    TimesCache cache;
    TrackList list(store, cache, files, codePage, clock);
    for (int i = 0; i < 1000; ++i)
        store.Add("c:\\music\\" + std::to_string(i) + ".mp3", std::to_string(i) + ".mp3 [00:01]", 1);
    // Every deletion moves the later rows up by one, so position 3i is the entry numbered 4i: 0,
    // 4, 8 and at last 396. The removed rows are never neighbours.
    for (int i = 0; i < 100; ++i) list.Delete(i * 3);
    // No deletions are merged and none is dropped. The limit below is for all hundred steps
    // together, about 1 KB for each.
    EXPECT_EQ(list.History().Steps(), 100u);
    // A copy of the list would take some 100 KB a step.
    EXPECT_LT(list.History().Bytes(), 100u * 1024u);
}

TEST(UndoHistory, DropsTheOldestStepsPastItsBoundAndKeepsTheLastWhateverItsSize) {
    constexpr size_t kBound = 10000;
    TrackStore store;
    // Ten texts of 1000 characters fill the bound by themselves, so whatever else a step counts
    // pushes the oldest ones out.
    for (int i = 0; i < 10; ++i) store.Add(std::to_string(i), std::string(1000, 'a'), 1);
    UndoHistory history(kBound);
    for (int i = 0; i < 10; ++i) {
        std::vector<StoredEntry> removed = store.RemoveRows({0});
        // The step takes over the removed entries. Both positions are read after the removal and
        // are equal; only rows and sizes are checked here.
        history.Push(UndoStep(std::make_unique<RemovedRows>(std::vector<int32_t>{0}, std::move(removed)),
                              PositionOf(store), PositionOf(store)));
        EXPECT_LE(history.Bytes(), kBound);
    }
    const size_t kept = history.Steps();
    EXPECT_GE(kept, 5u);
    EXPECT_LT(kept, 10u);
    while (history.CanUndo()) history.Undo(store);
    // The loop above emptied the store, so just the undone deletions fill it. With 8 steps kept,
    // entries 9 down to 2 return to row 0 one by one, and the first path is "2", which is 10 - 8.
    ASSERT_EQ(store.Count(), static_cast<int32_t>(kept));
    EXPECT_EQ(store.Path(0), std::to_string(10 - kept)) << "the oldest deletions can no longer be taken back";

    store.Add("big", std::string(2 * kBound, 'b'), 1);
    std::vector<StoredEntry> big = store.RemoveRows({store.Count() - 1});
    // Count() is read after the removal, when it equals the row the entry had: with 8 entries and
    // the big one at row 8, it is 8 again.
    history.Push(UndoStep(std::make_unique<RemovedRows>(std::vector<int32_t>{store.Count()}, std::move(big)),
                          PositionOf(store), PositionOf(store)));
    EXPECT_EQ(history.Steps(), 1u);
    EXPECT_GT(history.Bytes(), kBound);
    history.Undo(store);
    EXPECT_EQ(store.Path(store.Count() - 1), "big");
}
