#include <gtest/gtest.h>

#include "player/poll_pace.h"

namespace {

struct Case {
    int32_t playing, positionMs, lengthSeconds;
    uint32_t interval;
};

}  // namespace

TEST(PollPaceTest, FloorInTheFirstAndLastQuarterSecondSlowBetween) {
    const Case cases[] = {
        {1, 0, 200, poll::kFloorMs},        // just started
        {1, 249, 200, poll::kFloorMs},
        {1, 250, 200, poll::kSlowMs},
        {1, 100000, 200, poll::kSlowMs},
        {1, 199749, 200, poll::kSlowMs},
        {1, 199750, 200, poll::kFloorMs},   // the last quarter second
        {1, 199999, 200, poll::kFloorMs},
        {1, 200400, 200, poll::kFloorMs},   // past the whole seconds reported
        {1, 500, 1, poll::kSlowMs},         // the middle of a one-second song
        {1, 750, 1, poll::kFloorMs},
        {1, 600, 0, poll::kFloorMs},        // length unknown: the end may come at any time
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPollInterval(c.playing, c.positionMs, c.lengthSeconds), c.interval)
            << c.positionMs << " of " << c.lengthSeconds << " s";
}

TEST(PollPaceTest, SlowWhileNothingPlays) {
    const Case cases[] = {
        {3, 199900, 200, poll::kSlowMs},  // paused at the player
        {0, 0, 200, poll::kSlowMs},       // stopped
        {0, 0, 0, poll::kSlowMs},         // no player: every answer 0
        {1, -1, 200, poll::kSlowMs},      // playing, but the position unknown
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPollInterval(c.playing, c.positionMs, c.lengthSeconds), c.interval) << c.playing;
}
