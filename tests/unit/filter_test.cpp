// The filter above the list: what it shows, and what the commands take while it is on.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/entry_rows.h"
#include "tracklist/next_entry.h"
#include "ui/events.h"

namespace {

using Rows = std::vector<std::string>;

// The time appears twice: inside the text as shown, and as seconds, from which the filter's note
// adds up its total.
struct Entry {
    const char* text;
    const char* path;
    uint64_t seconds;
};

const Entry kFour[] = {
    {"Waterloo [02:00]", "c:\\m\\abba\\waterloo.mp3", 120},
    {"Help [02:18]", "c:\\m\\beatles\\help.mp3", 138},
    {"SOS [03:20]", "c:\\m\\abba\\sos.mp3", 200},
    {"Bohème [06:00]", "c:\\m\\queen\\boheme.flac", 360},
};

struct FilterTest : ::testing::Test, MemForm {
    void SetUp() override {
        for (const Entry& e : kFour) Store.Add(e.path, e.text, e.seconds);
        // The list box draws its rows through ListBox1Rows, so it has to be told the count after
        // the store is filled directly.
        ListBox1.Show(ListBox1Rows, Store.Count());
    }
    // Setting the text and firing Change are two steps, the second being what runs the filter.
    void Type(const std::string& text) {
        FilterEdit.SetText(text);
        events.Fire(control_id::FilterEdit, FormEvent::Change);
    }
    Rows Whole() const { return Store.Rows(); }
};

}  // namespace

// Words must all match, in any letter case, and may be found in the path: "abba" stands only in
// the folder, and 120 + 200 seconds give 5:20. Quotes keep a space as part of the search, so "s ["
// finds SOS alone. A condition that cannot be read shows no rows and says so in the note, without
// an error message.
TEST_F(FilterTest, EachQueryShowsItsMatchesAndHowLongTheyPlay) {
    const struct {
        const char* typed;
        Rows rows;
        const char* note;
    } cases[] = {
        {"abba", {"Waterloo [02:00]", "SOS [03:20]"}, "2 of 4 [00:05:20]"},
        {"ABBA  sos", {"SOS [03:20]"}, "1 of 4 [00:03:20]"},
        {"boheme", {"Bohème [06:00]"}, "1 of 4 [00:06:00]"},
        {"ext:flac", {"Bohème [06:00]"}, "1 of 4 [00:06:00]"},
        {"folder:beatles", {"Help [02:18]"}, "1 of 4 [00:02:18]"},
        {"len>3:00", {"SOS [03:20]", "Bohème [06:00]"}, "2 of 4 [00:09:20]"},
        {"\"s [\"", {"SOS [03:20]"}, "1 of 4 [00:03:20]"},
        {"zappa", {}, "0 of 4 [00:00:00]"},
        {"len>abc", {}, "Cannot read len>abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(ListBox1.Rows(), c.rows);
        EXPECT_EQ(FilterNote.Text(), c.note);
        // The first match is selected, or none when nothing matches.
        EXPECT_EQ(ListBox1.ItemIndex(), c.rows.empty() ? -1 : 0);
        EXPECT_TRUE(shell.errors.empty());
    }
}

TEST_F(FilterTest, EscOrAnEmptyFieldShowsTheWholeListWithTheSelectionItHad) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "emptied");
        ListBox1.SetItemIndex(3);
        Type("abba");
        // Row 1 of the filtered list is entry 2, yet the selection returns to 3: a choice made
        // among the filtered rows is not carried back.
        ListBox1.SetItemIndex(1);
        if (escape)
            events.Fire(control_id::FilterEdit, FormEvent::Key, kEscapeKey);
        else
            Type(" ");
        EXPECT_EQ(ListBox1.Rows(), Whole());
        EXPECT_EQ(ListBox1.ItemIndex(), 3);
        EXPECT_EQ(FilterNote.Text(), "");
        // Esc empties the field, while a typed blank stays in it and merely counts as no query.
        EXPECT_EQ(FilterEdit.Text(), escape ? "" : " ");
    }
}

TEST_F(FilterTest, TagsTheTimesCacheKeepsAreFoundByField) {
    CachedFile record;
    record.tags.Artist = "Agnetha";
    record.tags.Year = "1974";
    // The cache is keyed by path. The name Agnetha stands in no text or path of the four entries,
    // so the matches below can come only from this record.
    Cache.Put(kFour[0].path, record);
    Type("artist:agnetha");
    EXPECT_EQ(ListBox1.Rows(), Rows{"Waterloo [02:00]"});
    Type("year:1970-1979");
    EXPECT_EQ(ListBox1.Rows(), Rows{"Waterloo [02:00]"});
    // A word without a field name searches the cached tags too.
    Type("agnetha");
    EXPECT_EQ(ListBox1.Rows(), Rows{"Waterloo [02:00]"});
}

// Each command with "abba" typed and the second row shown (SOS) selected: what
// the list holds afterwards, and what the filter shows of it.
TEST_F(FilterTest, CommandsTakeTheShownRowsOrTheWholeListAsEachShould) {
    const struct {
        // Doubles as the trace text that tells which command failed.
        const char* command;
        std::function<void(MemForm&)> run;
        // The store and the list box are compared separately, since a command may change entries
        // that the filter hides.
        Rows whole;
        Rows shown;
    } cases[] = {
        {"DEL removes the selected entry from the whole list", [](MemForm& m) { m.form.Button9Click(); },
         {"Waterloo [02:00]", "Help [02:18]", "Bohème [06:00]"}, {"Waterloo [02:00]"}},
        {"the Delete key does the same", [](MemForm& m) { m.events.Fire(control_id::ListBox1, FormEvent::Key, kDeleteKey); },
         {"Waterloo [02:00]", "Help [02:18]", "Bohème [06:00]"}, {"Waterloo [02:00]"}},
        {"Sort sorts the whole list", [](MemForm& m) { m.form.Button2Click(); },
         {"Bohème [06:00]", "Help [02:18]", "SOS [03:20]", "Waterloo [02:00]"}, {"SOS [03:20]", "Waterloo [02:00]"}},
        {"Undo after DEL brings it back, filtered",
         [](MemForm& m) {
             // The undo must restore the entry at its old place in the store and also refresh the
             // filtered rows, where it matches again.
             m.form.Button9Click();
             m.form.UndoKey();
         },
         {"Waterloo [02:00]", "Help [02:18]", "SOS [03:20]", "Bohème [06:00]"}, {"Waterloo [02:00]", "SOS [03:20]"}},
        {"Clear asks while the filter hides entries; No keeps it",
         [](MemForm& m) {
             // Four entries are far below the size at which Clear asks by itself, so the question
             // comes from the filter. The shell's unprepared answer counts as No.
             m.form.Button8Click();
             EXPECT_EQ(m.shell.twoWays.size(), 1u);
         },
         {"Waterloo [02:00]", "Help [02:18]", "SOS [03:20]", "Bohème [06:00]"}, {"Waterloo [02:00]", "SOS [03:20]"}},
        {"Clear answered Yes empties the whole list",
         [](MemForm& m) {
             m.shell.twoWaysAnswer = true;
             m.form.Button8Click();
         },
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A separate form, not the fixture's, so no command sees what the previous one changed.
        MemForm m;
        for (const Entry& e : kFour) m.Store.Add(e.path, e.text, e.seconds);
        m.FilterEdit.SetText("abba");
        m.form.FilterEditChange();
        // Shown row 1 stands for entry 2 in the store. A command that used the row number as a
        // store index would hit Help instead of SOS.
        m.ListBox1.SetItemIndex(1);
        c.run(m);
        EXPECT_EQ(m.Store.Rows(), c.whole);
        EXPECT_EQ(m.ListBox1.Rows(), c.shown);
    }
}

TEST_F(FilterTest, SaveToTxtWritesTheShownRowsAndExitSavesTheWholeList) {
    Type("abba");
    shell.saveAnswer = true;
    shell.saveFileName = "c:\\out.txt";
    form.Button4Click();
    // Saving follows the view, but the exit below must store all four entries; otherwise a
    // forgotten filter would lose the hidden ones.
    EXPECT_EQ(files.Content("c:\\out.txt"), "Waterloo [02:00]\r\nSOS [03:20]\r\n");
    for (const Entry& e : kFour) files.AddFile(e.path, 1000);
    const std::unique_ptr<MemForm> next = ExitAndRestart();
    ASSERT_EQ(next->ListBox1.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(next->Store.Path(i), kFour[i].path);
    EXPECT_EQ(next->FilterEdit.Text(), "");
}

TEST_F(FilterTest, CopyFilesTakesTheShownEntriesNumberedInTheirOrder) {
    for (const Entry& e : kFour) files.AddFile(e.path, 1000);
    files.AddDirectory("e:\\stick");
    Type("abba");
    CopyChoices choices;
    choices.folder = "e:\\stick";
    choices.names.naming = CopyNaming::Number;
    const CopyPlan plan = List.PlanCopy(choices, {uint64_t(1) << 30, 4096});
    ASSERT_EQ(plan.copies.size(), 2u);
    EXPECT_EQ(plan.copies[0].from, kFour[0].path);
    // Numbers follow the shown order: SOS is third in the list but second among the matches, so it
    // gets 02.
    EXPECT_EQ(plan.copies[0].to, "e:\\stick\\01 - waterloo.mp3");
    EXPECT_EQ(plan.copies[1].from, kFour[2].path);
    EXPECT_EQ(plan.copies[1].to, "e:\\stick\\02 - sos.mp3");
}

TEST_F(FilterTest, EnterPlaysTheFirstMatch) {
    bus.AddPlayer();
    Type("sos");
    events.Fire(control_id::FilterEdit, FormEvent::Key, kEnterKey);
    EXPECT_EQ(Store.CurrentPath(), kFour[2].path);
    // The store holds index 2 as current while the list box selects row 0, the same entry counted
    // among the shown rows.
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_EQ(Label9.Text(), kFour[2].path);
}

// The advance and random play go through the shown entries only.
TEST(FilterAdvance, NextEntryKeepsToTheShownEntries) {
    TrackStore store;
    for (const Entry& e : kFour) store.Add(e.path, e.text, e.seconds);
    ListFilter filter;
    filter.Type("abba", store, nullptr, [] { return false; });  // entries 0 and 2
    RandomGenerator random;
    const struct {
        int32_t current;
        // The next shown entry after the current one, even when the current one is hidden (1 goes
        // to 2), wrapping to the first shown one at the end (2 and 3 go to 0).
        int32_t next;
    } inOrder[] = {{-1, 0}, {0, 2}, {1, 2}, {2, 0}, {3, 0}};
    for (const auto& c : inOrder) {
        store.SetCurrentIndex(c.current);
        EXPECT_FALSE(NextEntry(store, filter, false, random));
        EXPECT_EQ(store.Current(), c.next) << c.current;
    }
    // With entry 0 marked, one unplayed match remains, so the random choice is certain and can be
    // checked exactly.
    store.Mark(0);
    EXPECT_FALSE(NextEntry(store, filter, true, random));
    EXPECT_EQ(store.Current(), 2) << "the one shown entry not played";
    store.Mark(2);
    EXPECT_TRUE(NextEntry(store, filter, true, random)) << "every shown entry played: the marks go";
    // After the marks are gone both matches are open to the random choice, so either is accepted.
    EXPECT_TRUE(store.Current() == 0 || store.Current() == 2);
    // All four count as unplayed, so the entry just chosen is not marked by the choice itself.
    EXPECT_EQ(store.UnplayedCount(), 4);
}

// A long list is filtered a slice of time at a time: the rows found so far
// are shown, the timer shows the rest as they are found, and a new query
// starts over.
TEST(FilterSlices, ALongListIsFilteredInSlicesThatANewQueryDrops) {
    MemForm m;
    m.clock.step = 20;  // a chunk to the keystroke's slice, two to each later one
    // Numbers 0 to 65540 hold 32771 even and 32770 odd ones, and at one second each the even ones
    // last 09:06:11.
    const int32_t count = 65541;
    for (int32_t i = 0; i < count; ++i)
        m.Store.Add("c:\\m\\" + std::to_string(i) + ".mp3", (i % 2 ? "odd " : "even ") + std::to_string(i), 1);
    m.FilterEdit.SetText("odd");
    m.form.FilterEditChange();
    // Every second entry matches, so one chunk of the store yields half a chunk of rows.
    EXPECT_EQ(m.ListBox1.Count(), ListFilter::kChunk / 2);
    EXPECT_TRUE(m.FilterTimer.Enabled());
    m.ListBox1.SetItemIndex(7);
    m.events.Fire(control_id::FilterTimer, FormEvent::Timer);
    // The timer's slice covers two chunks and adds a whole chunk of matches to the half already
    // shown.
    EXPECT_EQ(m.ListBox1.Count(), ListFilter::kChunk / 2 + ListFilter::kChunk);
    EXPECT_EQ(m.ListBox1.ItemIndex(), 7) << "the rows found later leave the selection";
    m.FilterEdit.SetText("even");
    m.form.FilterEditChange();
    // Back to half a chunk: the rows and the position of the unfinished "odd" query are dropped,
    // not continued.
    EXPECT_EQ(m.ListBox1.Count(), ListFilter::kChunk / 2);
    while (m.FilterTimer.Enabled()) m.events.Fire(control_id::FilterTimer, FormEvent::Timer);
    EXPECT_EQ(m.ListBox1.Count(), 32771);
    // The last entry of the store is in the last row, so the slices have reached the end.
    EXPECT_EQ(m.ListBox1.Item(32770), "even 65540");
    EXPECT_EQ(m.FilterNote.Text(), "32771 of 65541 [09:06:11]");
}
