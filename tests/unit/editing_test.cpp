/*
 * Checks how DEL, Clear, Undo and Redo change the entry list. SetUp gives the form the state a
 * finished search leaves; most tests then put their own entries in its place and call the button
 * handlers, or send keys through an EventRouter. The outcome is read back from the store's
 * entries, the rows of ListBox1 and the labels. Slots past the store's count are compared as well,
 * because a later search writes into them and inherits their marks.
 */
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"
#include "ui/control_ids.h"
#include "ui/events.h"

namespace {

// The marks run 1, 0, 1, so neighbours differ and an entry that moves up without its own mark
// fails the comparison.
const std::vector<EntryRow> kThree = {
    {"one [00:01]", "c:\\m\\one.mp3", 1}, {"two [00:02]", "c:\\m\\two.mp3", 0}, {"three [00:03]", "c:\\m\\three.mp3", 1}};

struct EditingTest : ::testing::Test, MemForm {
    void SetUp() override {
        Label1.SetText("3 [00:00:06]");
        Label4.SetText("2");
        // Three entries of 2 seconds give the total of 6 that Label1 shows and that
        // ExpectUntouchedBesideTheList looks for.
        for (const EntryRow& row : kThree) Store.Add(row.path, row.text, 2);  // found by a search
        Store.SelectCurrent(1);
    }
    // A delete leaves the current index, the current path and the total alone, even when the
    // current entry itself goes: after two.mp3 is deleted the index is still 1 and the path still
    // names it.
    void ExpectUntouchedBesideTheList() {
        EXPECT_EQ(Store.Current(), 1);
        EXPECT_EQ(Store.CurrentPath(), "c:\\m\\two.mp3");
        EXPECT_EQ(Store.TotalSeconds(), 6u);
    }
};

std::vector<std::string> TextsOf(const std::vector<EntryRow>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row.text);
    return texts;
}

}  // namespace

// Deleting row 0 moves two and three up one slot, so the slots read two, three, three and the
// count drops to 2. Slot 2 is then past the end and still holds three, which holds for the other
// cases too.
TEST_F(EditingTest, DeleteMovesLaterEntriesUpAndKeepsTheSlotPastTheEnd) {
    struct Case {
        int selected;
        std::vector<EntryRow> left;
        int selectedAfter;
    };
    const Case cases[] = {
        {0, {kThree[1], kThree[2]}, 0},
        {1, {kThree[0], kThree[2]}, 1},
        {2, {kThree[0], kThree[1]}, -1},
        {-1, {kThree[0], kThree[1]}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        PutEntries(*this, kThree);
        // With -1 nothing is selected, and DEL takes the last entry. After a delete the same row
        // number stays selected if a row is still there; otherwise the selection becomes -1.
        ListBox1.SetItemIndex(c.selected);
        form.Button9Click();
        EXPECT_EQ(EntriesOf(Store), c.left);
        EXPECT_EQ(SlotsOf(Store, 2, 3), (std::vector<EntryRow>{kThree[2]}));
        EXPECT_EQ(ListBox1.Rows(), TextsOf(c.left));
        EXPECT_EQ(ListBox1.ItemIndex(), c.selectedAfter);
        EXPECT_EQ(Label1.Text(), "3 [00:00:06]");
        ExpectUntouchedBesideTheList();
    }
}

TEST_F(EditingTest, DeleteDropsRowOnlyMarkers) {
    PutEntries(*this, kThree);
    // The marker is part of the displayed row and not of the entry's text, so rows rebuilt from
    // the entries after the delete come back without it.
    Store.Mark(2);
    ListBox1.SetItemIndex(0);
    form.Button9Click();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"two [00:02]", "three [00:03]"}));
}

TEST_F(EditingTest, DeletingTheOnlyEntryThenDeletingAgain) {
    PutEntries(*this, {kThree[0]});
    ListBox1.SetItemIndex(0);
    form.Button9Click();
    EXPECT_EQ(Store.Count(), 0);
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_EQ(ListBox1.ItemIndex(), -1);
    // On an empty list DEL must leave the count at 0 and not take it to -1; slot 0 keeps the
    // deleted entry throughout.
    form.Button9Click();
    EXPECT_EQ(Store.Count(), 0);
    EXPECT_EQ(SlotsOf(Store, 0, 1), (std::vector<EntryRow>{kThree[0]}));
    ExpectUntouchedBesideTheList();
}

TEST_F(EditingTest, ClearEmptiesTheListWithItsTotalAndLeavesEverythingElse) {
    PutEntries(*this, kThree);
    ListBox1.SetItemIndex(1);
    form.Button8Click();
    EXPECT_EQ(Store.Count(), 0);
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_EQ(Label1.Text(), "0");
    EXPECT_EQ(Label4.Text(), "0");
    EXPECT_EQ(Store.TotalSeconds(), 0u);  // the total shown
    // Clear resets the count and the total but leaves the slots as they were, marks included.
    EXPECT_EQ(SlotsOf(Store, 0, 3), kThree);
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(Store.CurrentPath(), "c:\\m\\two.mp3");
}

TEST_F(EditingTest, AnAppendingSearchAfterClearTakesOverTheMarks) {
    PutEntries(*this, kThree);
    form.Button8Click();
    files.AddFile("c:\\new\\x.mp3", 16000);
    files.AddFile("c:\\new\\y.mp3", 16000);
    // With this box off the rows show bare file names, "x.mp3" and not the path in front of it.
    CheckBox5.UserSets(false);
    CheckBox10.UserSets(true);
    Edit1.SetText("c:\\new");
    form.Button1Click();
    // The two new entries land in slots 0 and 1 and take the marks 1 and 0 left there by the
    // cleared ones; slot 2 is not reached and keeps its old entry.
    EXPECT_EQ(SlotsOf(Store, 0, 3), (std::vector<EntryRow>{{"x.mp3 [00:01]", "c:\\new\\x.mp3", 1},
                                                          {"y.mp3 [00:01]", "c:\\new\\y.mp3", 0},
                                                          kThree[2]}));
    EXPECT_EQ(Store.Count(), 2);
}

// The keys reach the handlers through the window's one routing place: the
// Delete key on the list removes the selected entry as DEL does, Ctrl+Z brings
// it back with its mark and Ctrl+Y takes it out again.
TEST_F(EditingTest, DeleteKeyUndoAndRedoThroughTheRouter) {
    PutEntries(*this, kThree);
    EventRouter router(form, shell);
    ListBox1.SetItemIndex(0);
    router.Fire(control_id::ListBox1, FormEvent::Key, kDeleteKey);
    EXPECT_EQ(ListBox1.Rows(), TextsOf({kThree[1], kThree[2]}));
    router.Fire(control_id::Form, FormEvent::Key, kUndoKey);
    EXPECT_EQ(EntriesOf(Store), kThree);
    EXPECT_EQ(ListBox1.Rows(), TextsOf(kThree));
    EXPECT_EQ(Label1.Text(), "3 [00:00:06]");
    router.Fire(control_id::Form, FormEvent::Key, kRedoKey);
    EXPECT_EQ(EntriesOf(Store), (std::vector<EntryRow>{kThree[1], kThree[2]}));
    EXPECT_EQ(ListBox1.Rows(), TextsOf({kThree[1], kThree[2]}));
}

// Past 100 entries Clear asks first; No (or Esc) leaves the list, Yes clears it, and Undo brings it back.
TEST_F(EditingTest, ClearOfALongListAsksFirst) {
    // At 100 entries the list is cleared without a question, although the prepared answer is No;
    // 101 is the first size that asks.
    const struct {
        int entries;
        bool answer;
        bool asked;
        int left;
    } cases[] = {{100, false, false, 0}, {101, false, true, 101}, {101, true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + (c.answer ? " yes" : " no"));
        std::vector<EntryRow> rows;
        for (int i = 0; i < c.entries; ++i) rows.push_back({"e" + std::to_string(i), "c:\\m\\" + std::to_string(i), 0});
        PutEntries(*this, rows);
        // The shell serves all the cases, so questions recorded by an earlier one have to go
        // before the count is checked.
        shell.twoWays.clear();
        shell.twoWaysAnswer = c.answer;
        form.Button8Click();
        // An ASSERT, because the lines below read twoWays[0], which must not happen on an empty
        // vector.
        ASSERT_EQ(shell.twoWays.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(shell.twoWays[0].message, "Clear the list of 101 entries? (Undo brings it back.)");
            EXPECT_EQ(shell.twoWays[0].first, "Yes");
            EXPECT_EQ(shell.twoWays[0].second, "No");
        }
        EXPECT_EQ(Store.Count(), c.left);
        EXPECT_EQ(ListBox1.Count(), c.left);
        if (c.left == 0) {
            form.UndoKey();
            EXPECT_EQ(EntriesOf(Store), rows);
        }
    }
}
