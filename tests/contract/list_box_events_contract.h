/*
 * Plays a user's clicks and keys to a list box and compares what it reports with the expected
 * texts. ListEventLog is the sink that the harness connects to the list; it asks the list for its
 * selection during each report, so a selection that changes too late shows up as a wrong row. The
 * fixture's Take settles the harness before it empties the log, so each check sees just the events
 * since the one before.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/move_key.h"
#include "ui/controls.h"
#include "ui/events.h"

// What the list box reports for a user's mouse and keyboard, in memory and as
// a real window: which events, in which order, and which row is selected when
// each is reported. A Harness is made with the EventSink that the list reports
// to, and offers:
//   ListBox& List();                           empty, nothing selected
//   void Press(int row, int button);          a mouse button (0 left, 1 right, 2 middle) pressed on a row and held
//   void Release(int button);
//   void DoubleClick(int row, int button);    two quick clicks on one row
//   void PressKey(MoveKey key);               with the list focused
//   void Settle();                            until everything the user did has been reported
// Separate presses are separate clicks, never a double click.

// One text per event with the row selected as it was reported: "down0 @1",
// "click @1", "up @1", "dblclick @1".
class ListEventLog : public EventSink {
public:
    // Has to come before the first event, because Fire uses the pointer without testing it for
    // null.
    void Watch(const ListBox& list) { list_ = &list; }
    void Fire(int, FormEvent event, int arg) override;
    std::vector<std::string> Take();

private:
    const ListBox* list_ = nullptr;
    std::vector<std::string> events_;
};

inline void ListEventLog::Fire(int, FormEvent event, int arg) {
    std::string name;
    // Only a press carries its button into the text: the right button with nothing selected gives
    // "down1 @-1".
    switch (event) {
        case FormEvent::MouseDown: name = "down" + std::to_string(arg); break;
        case FormEvent::MouseUp: name = "up"; break;
        case FormEvent::Click: name = "click"; break;
        case FormEvent::DblClick: name = "dblclick"; break;
        default: name = "other"; break;
    }
    events_.push_back(name + " @" + std::to_string(list_->ItemIndex()));
}

inline std::vector<std::string> ListEventLog::Take() {
    std::vector<std::string> out;
    // The swap leaves the log empty, so the next call returns newer events only.
    out.swap(events_);
    return out;
}

template <class Harness>
class ListBoxEventsContract : public ::testing::Test {
protected:
    using Events = std::vector<std::string>;
    // Past the four rows shown, so a press here hits no row.
    static constexpr int kBelowTheRows = 8;

    // The order of these members matters: the harness is built with the log, and list is bound to
    // what the harness returns.
    ListEventLog log;
    Harness harness{log};
    ListBox& list = harness.List();
    TextRows four, other;

    ListBoxEventsContract() {
        log.Watch(list);
        four.texts = {"zero", "one", "two", "three"};
        other.texts = {"a", "b", "c", "d"};
        list.Show(four, 4);
    }

    void Click(int row, int button) {
        harness.Press(row, button);
        harness.Release(button);
    }
    Events Take() {
        harness.Settle();
        return log.Take();
    }
};

TYPED_TEST_SUITE_P(ListBoxEventsContract);

TYPED_TEST_P(ListBoxEventsContract, ClicksReportTheDownThenALeftClickThenTheUp) {
    // Only the left button selects: with row 2 selected, a right press on row 0 still reports
    // "down1 @2". A left press below the rows keeps row 2 and reports a click all the same.
    const struct {
        int selected, row, button;
        std::vector<std::string> events;
        int selectedAfter;
    } cases[] = {
        {-1, 1, 0, {"down0 @1", "click @1", "up @1"}, 1},
        {2, 2, 0, {"down0 @2", "click @2", "up @2"}, 2},
        {2, 0, 1, {"down1 @2", "up @2"}, 2},
        {-1, 3, 1, {"down1 @-1", "up @-1"}, -1},
        {2, 1, 2, {"down2 @2", "up @2"}, 2},
        {2, this->kBelowTheRows, 0, {"down0 @2", "click @2", "up @2"}, 2},
    };
    for (const auto& c : cases) {
        // The selection set here adds nothing to the log, so the expected events are those of the
        // click alone.
        this->list.SetItemIndex(c.selected);
        this->Click(c.row, c.button);
        EXPECT_EQ(this->Take(), c.events) << "button " << c.button << " on row " << c.row;
        EXPECT_EQ(this->list.ItemIndex(), c.selectedAfter) << "button " << c.button << " on row " << c.row;
    }
}

TYPED_TEST_P(ListBoxEventsContract, DoubleClickComesAfterTheFirstReleaseAndBeforeTheSecondPress) {
    this->harness.DoubleClick(2, 0);
    EXPECT_EQ(this->Take(), (std::vector<std::string>{"down0 @2", "click @2", "up @2", "dblclick @2", "down0 @2",
                                                      "click @2", "up @2"}));
    // With no rows at all the left button reports no click, though the double click and both
    // presses still come.
    this->list.Clear();
    this->harness.DoubleClick(1, 0);
    EXPECT_EQ(this->Take(), (std::vector<std::string>{"down0 @-1", "up @-1", "dblclick @-1", "down0 @-1", "up @-1"}));
}

TYPED_TEST_P(ListBoxEventsContract, QuickSecondPressesOfTheOtherButtonsAreReportedAsPresses) {
    this->list.SetItemIndex(1);
    // The right and middle buttons give two plain presses and no double click, and row 1 stays
    // selected although row 3 is pressed.
    for (int button : {1, 2}) {
        this->harness.DoubleClick(3, button);
        const std::string down = "down" + std::to_string(button) + " @1";
        EXPECT_EQ(this->Take(), (std::vector<std::string>{down, "up @1", down, "up @1"})) << button;
    }
}

TYPED_TEST_P(ListBoxEventsContract, KeysThatMoveTheSelectionReportAClick) {
    // A key that cannot move any further still reports a click: Down on row 3, the last one, gives
    // "click @3".
    const struct {
        int selected;
        MoveKey key;
        int selectedAfter;
    } cases[] = {
        {1, MoveKey::Down, 2}, {1, MoveKey::Up, 0},   {3, MoveKey::Down, 3},
        {0, MoveKey::Up, 0},   {1, MoveKey::End, 3},  {2, MoveKey::Home, 0},
    };
    for (const auto& c : cases) {
        this->list.SetItemIndex(c.selected);
        this->harness.PressKey(c.key);
        const std::string click = "click @" + std::to_string(c.selectedAfter);
        EXPECT_EQ(this->Take(), std::vector<std::string>{click}) << "from row " << c.selected;
        EXPECT_EQ(this->list.ItemIndex(), c.selectedAfter) << "from row " << c.selected;
    }
}

TYPED_TEST_P(ListBoxEventsContract, WithNoRowSelectedAKeySelectsTheRowSelectedLast) {
    // Row 2 is selected and then deselected. The list remembers it, so Down selects row 2 itself
    // and not the row after it.
    this->list.SetItemIndex(2);
    this->list.SetItemIndex(-1);
    this->harness.PressKey(MoveKey::Down);
    EXPECT_EQ(this->Take(), std::vector<std::string>{"click @2"});
    // Showing new rows forgets the remembered row: End now selects row 0, not row 3.
    this->list.Show(this->other, 4);
    this->harness.PressKey(MoveKey::End);
    EXPECT_EQ(this->Take(), std::vector<std::string>{"click @0"});
    this->list.Clear();
    this->harness.PressKey(MoveKey::Down);
    EXPECT_EQ(this->Take(), std::vector<std::string>{});
}

TYPED_TEST_P(ListBoxEventsContract, KeysWhileAButtonIsHeldMoveTheSelectionAndReportNoClick) {
    this->harness.Press(0, 0);
    // The held left button has selected row 0, and Down moves on to row 1 in silence. The click
    // waits for the release and so reports row 1.
    this->harness.PressKey(MoveKey::Down);
    EXPECT_EQ(this->Take(), std::vector<std::string>{"down0 @0"});
    EXPECT_EQ(this->list.ItemIndex(), 1);
    this->harness.Release(0);
    EXPECT_EQ(this->Take(), (std::vector<std::string>{"click @1", "up @1"}));

    // The right button leaves row 1 selected; Down moves to row 2, which the release reports
    // without a click.
    this->harness.Press(3, 1);
    this->harness.PressKey(MoveKey::Down);
    this->harness.Release(1);
    EXPECT_EQ(this->Take(), (std::vector<std::string>{"down1 @1", "up @2"}));
}

TYPED_TEST_P(ListBoxEventsContract, ChangesFromCodeReportNothing) {
    ListBox& list = this->list;
    list.SetItemIndex(3);
    // Covers a change to the selected row 3 first, then one to row 1, which is not selected.
    this->four.texts[3] = "three  <-";
    list.Changed(3);
    list.Changed(1);
    list.Show(this->other, 2);
    list.SetItemIndex(1);
    list.SetItemIndex(-1);
    list.Clear();
    EXPECT_EQ(this->Take(), std::vector<std::string>{});
}

REGISTER_TYPED_TEST_SUITE_P(ListBoxEventsContract, ClicksReportTheDownThenALeftClickThenTheUp,
                            DoubleClickComesAfterTheFirstReleaseAndBeforeTheSecondPress,
                            QuickSecondPressesOfTheOtherButtonsAreReportedAsPresses,
                            KeysThatMoveTheSelectionReportAClick, WithNoRowSelectedAKeySelectsTheRowSelectedLast,
                            KeysWhileAButtonIsHeldMoveTheSelectionAndReportNoClick, ChangesFromCodeReportNothing);
