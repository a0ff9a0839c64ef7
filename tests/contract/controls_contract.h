/*
 * Runs one set of checks on a list box and a seek bar that a harness supplies, going only through
 * their ListBox and TrackBar interfaces. The list takes its texts from a TextRows that the test
 * keeps and edits, with the row count given separately. GoogleTest builds a new fixture for each
 * test, so no selection or position carries over. The tests are registered at the end and run once
 * for each harness that instantiates the suite.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_error.h"
#include "ui/controls.h"

// What the list box and the seek bar do alike, in memory and as real windows,
// for changes made from code. A Harness offers ListBox& List() and TrackBar& Bar(),
// both in their initial state.
template <class Harness>
class ControlsContract : public ::testing::Test {
protected:
    Harness harness;

    // The message of the error that reading the row raises, "" when none.
    std::string ReadError(int row) {
        // Only a RunError is turned into text; an exception of another type leaves this method and
        // fails the test.
        try {
            harness.List().Item(row);
        } catch (const RunError& e) {
            return e.what();
        }
        return "";
    }
};

TYPED_TEST_SUITE_P(ControlsContract);

TYPED_TEST_P(ControlsContract, ListRowsAreReadFromTheirRowsAndAChangedRowKeepsTheSelection) {
    ListBox& list = this->harness.List();
    TextRows rows;
    rows.texts = {"zero", "one", "two", "not shown"};
    // Four texts but a count of 3: the count comes from the argument, not from the size of the
    // texts.
    list.Show(rows, 3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(1);
    // The text changes in the test's own rows, and Changed then tells the list about it. Row 1 is
    // the selected row, row 2 below is not; neither change may move the selection.
    rows.texts[1] = "one  <-";
    list.Changed(1);
    EXPECT_EQ(list.Item(1), "one  <-");
    EXPECT_EQ(list.ItemIndex(), 1);
    rows.texts[2] = "two  <-";
    list.Changed(2);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.Item(2), "two  <-");
}

TYPED_TEST_P(ControlsContract, ReadingOrChangingARowThatDoesNotExistFails) {
    ListBox& list = this->harness.List();
    TextRows rows;
    rows.texts = {"only", "past the count"};
    list.Show(rows, 1);
    EXPECT_EQ(this->ReadError(-1), "List index out of bounds (-1)");
    EXPECT_EQ(this->ReadError(1), "List index out of bounds (1)");
    EXPECT_THROW(list.Changed(1), RunError);
    EXPECT_EQ(list.Count(), 1);
}

TYPED_TEST_P(ControlsContract, ClearingOrShowingTheListLeavesNoRowSelected) {
    ListBox& list = this->harness.List();
    TextRows one, three;
    one.texts = {"a"};
    three.texts = {"x", "y", "z", "not shown"};
    list.Show(one, 1);
    list.SetItemIndex(0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
    // Selecting a row that does not exist raises no error, unlike reading one; it leaves -1.
    list.SetItemIndex(0);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.Show(one, 1);
    // Selected again so that the -1 below is the work of Show and not left over from Clear.
    list.SetItemIndex(0);
    list.Show(three, 3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(2), "z");
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(5);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TYPED_TEST_P(ControlsContract, SeekBarClampsItsPositionAndRefusesAMaximumBelowZero) {
    TrackBar& bar = this->harness.Bar();
    EXPECT_EQ(bar.Max(), 10);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(7);
    EXPECT_EQ(bar.Position(), 7);
    bar.SetPosition(25);
    EXPECT_EQ(bar.Position(), 10);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(8);
    bar.SetMax(5);
    EXPECT_EQ(bar.Position(), 5);
    // Raising the maximum does not bring back the 8 that the maximum of 5 cut down to 5.
    bar.SetMax(300);
    EXPECT_EQ(bar.Position(), 5);
    try {
        bar.SetMax(-1);
        ADD_FAILURE() << "a maximum below 0 was taken";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "Property value out of range");
    }
    EXPECT_EQ(bar.Max(), 300);
    bar.SetMax(0);
    EXPECT_EQ(bar.Position(), 0);
}

REGISTER_TYPED_TEST_SUITE_P(ControlsContract, ListRowsAreReadFromTheirRowsAndAChangedRowKeepsTheSelection,
                            ReadingOrChangingARowThatDoesNotExistFails,
                            ClearingOrShowingTheListLeavesNoRowSelected,
                            SeekBarClampsItsPositionAndRefusesAMaximumBelowZero);
