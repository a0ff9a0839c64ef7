#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "player/playback_machine.h"
#include "tracklist/store.h"

// How much of the list is still to play.
struct TimeLeft {
    uint64_t seconds = 0;
    bool unknown = false;  // an entry of unknown length (0 s) was counted as 0
    bool ends = false;     // playing or paused: the clock time it ends means something
};

// Where playback is, as the left time needs it.
struct PlayPosition {
    PlayState state = PlayState::Idle;
    int32_t songLength = 0;  // seconds of the current song as the player answered it; 0 unknown
    int32_t second = 0;      // where the player is in it
};

// In list order the rest of the current song and every entry after it; at
// random the rest of the current song and every entry not yet played. Idle,
// what playing from the current entry would take (in order), or every entry
// not yet played (at random).
TimeLeft ComputeTimeLeft(const TrackStore& store, bool random, const PlayPosition& at);

// "h:mm:ss" ("0:00:00", "26:03:10"), a "+" behind it when an entry's length
// was unknown, and ", ends <clock>" when there is an end to tell.
std::string TimeLeftText(const TimeLeft& left, const std::string& endsClock);

// The "Left:" line: the time left, and at what clock time it ends (in the
// system's short form for the hour and minute) when there is an end to tell.
std::string TimeLeftLine(const TrackStore& store, bool random, const PlayPosition& at, Clock& clock);
