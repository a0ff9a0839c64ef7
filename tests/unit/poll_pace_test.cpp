#include <gtest/gtest.h>

#include "player/poll_pace.h"

namespace {

struct Case {
    int32_t playing, positionMs, lengthSeconds;
    uint32_t interval;
};

template <size_t N>
void Check(const Case (&cases)[N]) {
    for (const Case& c : cases)
        EXPECT_EQ(NextPollInterval(c.playing, c.positionMs, c.lengthSeconds), c.interval)
            << c.playing << ": " << c.positionMs << " of " << c.lengthSeconds << " s";
}

}  // namespace

TEST(PollPaceTest, FloorInTheFirstAndLastQuarterSecondAndPastTheLength) {
    const Case cases[] = {
        {1, 0, 200, poll::kFloorMs},       // just started
        {1, 249, 200, poll::kFloorMs},
        {1, 199750, 200, poll::kFloorMs},  // the last quarter second
        {1, 199999, 200, poll::kFloorMs},
        {1, 200400, 200, poll::kFloorMs},  // past the whole seconds reported
        {1, 750, 1, poll::kFloorMs},
        {1, 600, 0, poll::kFloorMs},       // length unknown: the end may come at any time
    };
    Check(cases);
}

TEST(PollPaceTest, BetweenTheEdgesUntilTheClocksNextSecondOrTheLastQuarter) {
    const Case cases[] = {
        {1, 250, 200, 750},
        {1, 1000, 200, 1000},
        {1, 42300, 200, 700},
        {1, 42995, 200, poll::kFloorMs},  // the second is about to change
        {1, 199000, 200, 750},            // the last quarter second comes first
        {1, 199500, 200, 250},
        {1, 199740, 200, poll::kFloorMs},
        {1, 500, 1, 250},                 // the middle of a one-second song
    };
    Check(cases);
}

TEST(PollPaceTest, IdlePaceWhileNothingPlays) {
    const Case cases[] = {
        {3, 199900, 200, poll::kIdleMs},  // paused at the player
        {0, 0, 200, poll::kIdleMs},       // stopped
        {0, 0, 0, poll::kIdleMs},         // no player: every answer 0
        {1, -1, 200, poll::kIdleMs},      // playing, but the position unknown
    };
    Check(cases);
}
