#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/move_key.h"
#include "ui/controls.h"
#include "ui/events.h"

// What the seek bar reports for a user's keys, in memory and as a real
// window: a change for each move, with the new position already readable,
// and nothing for changes made from code. A Harness is made with the
// EventSink the seek bar reports to, and offers:
//   TrackBar& Bar();                 in its initial state (0 to 10, at 0)
//   void PressKey(MoveKey key);      with the seek bar focused
//   void Settle();                   until everything the user did has been reported

// "change @3": one text per change, with the position as it was reported.
class BarEventLog : public EventSink {
public:
    void Watch(const TrackBar& bar) { bar_ = &bar; }
    void Fire(int, FormEvent event, int) override {
        events_.push_back((event == FormEvent::Change ? "change @" : "other @") + std::to_string(bar_->Position()));
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }

private:
    const TrackBar* bar_ = nullptr;
    std::vector<std::string> events_;
};

template <class Harness>
class TrackBarEventsContract : public ::testing::Test {
protected:
    BarEventLog log;
    Harness harness{log};
    TrackBar& bar = harness.Bar();

    TrackBarEventsContract() { log.Watch(bar); }

    std::vector<std::string> Take() {
        harness.Settle();
        return log.Take();
    }
};

TYPED_TEST_SUITE_P(TrackBarEventsContract);

TYPED_TEST_P(TrackBarEventsContract, EachMoveByAKeyIsReportedWithTheNewPosition) {
    const struct {
        int from;
        MoveKey key;
        int to;
    } cases[] = {
        {2, MoveKey::Down, 3}, {2, MoveKey::Up, 1}, {4, MoveKey::Home, 0}, {4, MoveKey::End, 10},
    };
    for (const auto& c : cases) {
        this->bar.SetPosition(c.from);
        this->harness.PressKey(c.key);
        EXPECT_EQ(this->Take(), std::vector<std::string>{"change @" + std::to_string(c.to)}) << c.from;
        EXPECT_EQ(this->bar.Position(), c.to);
    }
}

TYPED_TEST_P(TrackBarEventsContract, AKeyThatMovesNothingReportsNothing) {
    this->bar.SetPosition(10);
    this->harness.PressKey(MoveKey::End);
    this->harness.PressKey(MoveKey::Down);
    EXPECT_EQ(this->Take(), std::vector<std::string>{});
    this->bar.SetPosition(0);
    this->harness.PressKey(MoveKey::Home);
    this->harness.PressKey(MoveKey::Up);
    EXPECT_EQ(this->Take(), std::vector<std::string>{});
}

TYPED_TEST_P(TrackBarEventsContract, ChangesFromCodeReportNothing) {
    this->bar.SetPosition(7);
    this->bar.SetMax(5);
    this->bar.SetPosition(25);
    this->bar.SetMax(300);
    this->bar.SetPosition(0);
    EXPECT_EQ(this->Take(), std::vector<std::string>{});
}

REGISTER_TYPED_TEST_SUITE_P(TrackBarEventsContract, EachMoveByAKeyIsReportedWithTheNewPosition,
                            AKeyThatMovesNothingReportsNothing, ChangesFromCodeReportNothing);
