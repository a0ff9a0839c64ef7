#pragma once
#include <cstdint>

// How often the playback timer asks the player where it is. Each question is
// a round trip to another process, so the timer ticks slowly while nothing can
// end soon and at the timer's floor where a song starts or ends, so that the
// next entry starts within a few milliseconds of the end.
namespace poll {

constexpr uint32_t kFloorMs = 10;   // the shortest interval a window timer keeps
constexpr uint32_t kSlowMs = 100;   // the clock labels change once a second
constexpr int32_t kEdgeMs = 250;    // the first and last quarter second of a song
static_assert(kSlowMs < kEdgeMs, "a slow tick must not step over the last quarter second");

}  // namespace poll

// The interval until the next tick, from what the player answered this tick:
// its state (1 playing), its position in ms (-1 unknown) and the song's length
// in seconds. The floor in the first and last quarter second of the song and
// past its reported length (a length is whole seconds, the song may be longer);
// the slow pace while paused, stopped or without a player.
uint32_t NextPollInterval(int32_t playing, int32_t positionMs, int32_t songLengthSeconds);
