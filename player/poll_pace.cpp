#include "player/poll_pace.h"

uint32_t NextPollInterval(int32_t playing, int32_t positionMs, int32_t songLengthSeconds) {
    if (playing != 1 || positionMs < 0) return poll::kSlowMs;
    const int64_t leftMs = int64_t{songLengthSeconds} * 1000 - positionMs;
    const bool nearAnEdge = positionMs < poll::kEdgeMs || leftMs <= poll::kEdgeMs;
    return nearAnEdge ? poll::kFloorMs : poll::kSlowMs;
}
