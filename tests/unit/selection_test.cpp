// A selection of many rows: its playing time, its summary and DEL on it.
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"
#include "tracklist/selection/selected_rows.h"
#include "tracklist/selection/selection_summary.h"
#include "tracklist/track_list.h"

// The note appears by the number of rows handed in, but its count and time go by the distinct
// entries they name: {5, -1, 1} is three rows and counts 1 entry, and {1, 1, 3} counts row 1 once,
// 100 + 3600 = 3700 seconds or 1:01:40. Hours run on past a day: all five make 90439 seconds,
// 25:07:19.
TEST(Selection, NoteOfTheSelectedEntriesAndTheirTime) {
    MemFileSystem files;
    MemCodePage codePage;
    MemClock clock;
    TrackStore store;
    TimesCache cache;
    TrackList list(store, cache, files, codePage, clock);
    for (const uint64_t seconds : {5u, 100u, 327u, 3600u, 86407u}) store.Add("p", "t", seconds);
    const struct {
        std::vector<int32_t> rows;
        const char* note;
    } cases[] = {
        {{}, ""},
        {{3}, ""},  // one row selected says nothing
        {{0, 1}, "2 selected, 0:01:45"},
        {{4, 0}, "2 selected, 24:00:12"},
        {{2, 0, 1}, "3 selected, 0:07:12"},
        {{1, 1, 3}, "2 selected, 1:01:40"},
        {{5, -1, 1}, "1 selected, 0:01:40"},  // rows outside the list are no entries
        {{0, 1, 2, 3, 4}, "5 selected, 25:07:19"},
    };
    for (const auto& c : cases) EXPECT_EQ(list.Select(c.rows), c.note) << ::testing::PrintToString(c.rows);
}

// The row selected afterwards is the lowest deleted row of the list, or the last one left if that
// is lower: deleting 4 and 3 leaves rows 0 to 2, so 3 becomes 2. An emptied list gives -1.
TEST(Selection, DeletingKeepsMarksWithWhatStaysAndTheCurrentEntryAsOneRowsDeleteDoes) {
    const std::vector<EntryRow> five = {{"a", "p0", 1}, {"b", "p1", 0}, {"c", "p2", 1}, {"d", "p3", 0}, {"e", "p4", 1}};
    const struct {
        const char* what;
        std::vector<int32_t> selection;
        std::vector<int> left;  // the entries of five that stay
        int selectedAfter;
    } cases[] = {
        {"current outside", {4, 0}, {1, 2, 3}, 0},
        {"current inside", {2, 3}, {0, 1, 4}, 2},
        {"repeats and rows outside", {4, 3, 4, 9, -1}, {0, 1, 2}, 2},
        {"everything", {0, 1, 2, 3, 4}, {}, -1},
    };
    MemFileSystem files;
    MemCodePage codePage;
    MemClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrackStore store;
        TimesCache cache;
        TrackList list(store, cache, files, codePage, clock);
        SetEntries(store, five);
        store.SelectCurrent(2);
        const ListView view = list.Delete(c.selection);
        std::vector<EntryRow> left;
        int unplayed = 0;
        for (const int i : c.left) {
            left.push_back(five[static_cast<size_t>(i)]);
            unplayed += five[static_cast<size_t>(i)].played ? 0 : 1;
        }
        EXPECT_EQ(EntriesOf(list.Store()), left);
        const auto kept = static_cast<int>(left.size());
        // Slots past the new end are left as they were: after {4, 0} slots 3 and 4 still read 0
        // and 1, the marks of d and e.
        for (int slot = kept; slot < 5; ++slot)
            EXPECT_EQ(list.Store().Played(slot), five[static_cast<size_t>(slot)].played != 0)
                << "the vacated slot " << slot << " keeps its played mark";
        EXPECT_EQ(list.Store().UnplayedCount(), unplayed) << "random play picks among what stays";
        // The current number does not move along with its entry. After {4, 0} entry p2 sits in
        // slot 1, yet the number stays 2 and the path stays p2, and both hold even for an emptied
        // list.
        EXPECT_EQ(list.Store().Current(), 2);
        EXPECT_EQ(list.Store().CurrentPath(), "p2");
        EXPECT_EQ(view.rows, kept);
        EXPECT_EQ(view.selected, c.selectedAfter);
    }
}

namespace {

// The window over four entries of 5, 100, 327 and 3600 seconds, the second
// and the fourth marked as played.
struct SelectedRowsTest : ::testing::Test, MemForm {
    void SetUp() override {
        const uint64_t seconds[] = {5, 100, 327, 3600};
        for (int i = 0; i < 4; ++i)
            Store.Add("c:\\m\\" + std::to_string(i) + ".mp3", "e" + std::to_string(i), seconds[i]);
        Store.Mark(1);
        Store.Mark(3);
        form.UndoKey();  // nothing to undo: shows the rows
        ListBox1.Show(ListBox1Rows, 4);
    }
    // The rows are set before the click is fired, so that the handler finds the new selection.
    void Select(const std::vector<int32_t>& rows) {
        ListBox1.SelectRows(rows);
        events.Fire(control_id::ListBox1, FormEvent::Click);
    }
};

}  // namespace

TEST_F(SelectedRowsTest, TheSummaryShowsWhileMoreThanOneRowIsSelected) {
    // 5 + 327 = 332 seconds, 0:05:32; the next choice makes 100 + 327 + 3600 = 4027 seconds,
    // 1:07:07. The single row at the end has to clear the note left by that one.
    Select({0, 2});
    EXPECT_EQ(SelectionNote.Text(), "2 selected, 0:05:32");
    Select({1, 2, 3});
    EXPECT_EQ(SelectionNote.Text(), "3 selected, 1:07:07");
    Select({3});
    EXPECT_EQ(SelectionNote.Text(), "");
}

TEST_F(SelectedRowsTest, TheDeleteKeyRemovesEverySelectedEntryAndUndoAndRedoTakeItBackAndAgain) {
    Select({1, 2});
    events.Fire(control_id::ListBox1, FormEvent::Key, kDeleteKey);
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"e0", "e3"}));
    EXPECT_EQ(SelectionNote.Text(), "");
    form.UndoKey();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"e0", "e1  <-", "e2", "e3  <-"}));
    EXPECT_EQ(ListBox1.SelectedRows(), (std::vector<int32_t>{1, 2})) << "selected again as they were";
    EXPECT_EQ(SelectionNote.Text(), "2 selected, 0:07:07");
    // e1 is back in slot 1 with its mark. After the redo slot 1 holds e3, which has a mark of its
    // own, so the same check then speaks of another entry.
    EXPECT_TRUE(Store.Played(1));
    EXPECT_FALSE(Store.Played(2));
    form.RedoKey();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"e0", "e3"}));
    EXPECT_TRUE(Store.Played(1));
}

TEST_F(SelectedRowsTest, UndoOfAnyStepSelectsTheRowsSelectedBeforeIt) {
    Select({0, 2, 3});
    form.Button8Click();  // Clear
    EXPECT_EQ(ListBox1.Count(), 0);
    // The second round undoes a redone step, so redo too has to keep the selection for the next
    // undo.
    for (int round = 0; round < 2; ++round) {
        form.UndoKey();
        EXPECT_EQ(ListBox1.SelectedRows(), (std::vector<int32_t>{0, 2, 3})) << "round " << round;
        EXPECT_EQ(SelectionNote.Text(), "3 selected, 1:05:32");
        form.RedoKey();
        EXPECT_EQ(ListBox1.Count(), 0);
    }
}

TEST_F(SelectedRowsTest, SavesOfferTheSelectedEntriesAlone) {
    shell.saveAnswer = true;
    shell.saveFileName = "c:\\out.txt";
    Select({0, 3});
    // Both answers write to the same name, so the second save must replace the text of the first,
    // not add to it.
    for (const bool selectedOnly : {true, false}) {
        shell.twoWaysAnswer = selectedOnly;
        form.Button4Click();
        EXPECT_EQ(files.Content("c:\\out.txt"),
                  selectedOnly ? "e0\r\ne3  <-\r\n" : "e0\r\ne1  <-\r\ne2\r\ne3  <-\r\n");
    }
    ASSERT_EQ(shell.twoWays.size(), 2u);
    EXPECT_EQ(shell.twoWays[0].message, "Take only the 2 selected entries, or all of the list?");
    Select({2});
    form.Button4Click();
    EXPECT_EQ(shell.twoWays.size(), 2u) << "one row selected: nothing to offer";
}

TEST_F(SelectedRowsTest, UnderAFilterTheSelectedRowsAreTheShownOnes) {
    // The filter hides e0, so shown row 0 is e1 and row 2 is e3: 3700 seconds. Were these numbers
    // taken as places in the whole list, DEL would take e0 and e2, the very two that have to stay.
    FilterEdit.SetText("len>1:00");  // e1, e2 and e3
    form.FilterEditChange();
    Select({0, 2});
    EXPECT_EQ(SelectionNote.Text(), "2 selected, 1:01:40");
    form.Button9Click();
    EXPECT_EQ(Store.Rows(), (std::vector<std::string>{"e0", "e2"}));
    EXPECT_EQ(ListBox1.Rows(), std::vector<std::string>{"e2"});
}
