/*
 * Derives the timer's next interval from one tick's answers, counting in 64 bits so that a long
 * song's milliseconds cannot overflow.
 */
#include "player/poll_pace.h"

#include <algorithm>

uint32_t NextPollInterval(int32_t playing, int32_t positionMs, int32_t songLengthSeconds) {
    if (playing != 1 || positionMs < 0) return poll::kIdleMs;
    const int64_t leftMs = int64_t{songLengthSeconds} * 1000 - positionMs;
    if (positionMs < poll::kEdgeMs || leftMs <= poll::kEdgeMs) return poll::kFloorMs;
    const int64_t toNextSecond = 1000 - positionMs % 1000;
    const int64_t toLastQuarter = leftMs - poll::kEdgeMs;
    // At 61300 ms of a 200 s song, min(700, 138450) gives 700.
    return static_cast<uint32_t>(std::max<int64_t>(std::min(toNextSecond, toLastQuarter), poll::kFloorMs));
}
