#pragma once
#include <cstdint>

// How often the playback timer asks the player where it is. Each question is
// a round trip to another process, so while a song plays the timer ticks when
// the clock labels are due to change (once a second) and at the timer's floor
// where a song starts or ends, so that the next entry starts within a few
// milliseconds of the end.
namespace poll {

constexpr uint32_t kFloorMs = 10;   // the shortest interval a window timer keeps
constexpr uint32_t kIdleMs = 100;   // while nothing plays: paused, stopped, no player
constexpr int32_t kEdgeMs = 250;    // the first and last quarter second of a song

}  // namespace poll

// The interval until the next tick, from what the player answered this tick:
// its state (1 playing), its position in ms (-1 unknown) and the song's length
// in seconds. While playing: the floor in the first and last quarter second of
// the song and past its reported length (a length is whole seconds, the song
// may be longer); in between, until the clock's next whole second or the last
// quarter second, whichever comes first. kIdleMs while nothing plays.
uint32_t NextPollInterval(int32_t playing, int32_t positionMs, int32_t songLengthSeconds);
