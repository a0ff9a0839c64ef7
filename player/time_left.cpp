/*
 * Adds up what is left to play and words it as one line. ComputeTimeLeft takes the current song by
 * its rest and the other entries by their full length; TimeLeftLine then asks the clock for an end
 * time only when a song is playing or paused.
 */
#include "player/time_left.h"

#include <algorithm>

#include "platform/text_path.h"

namespace {

void Count(const TrackStore& store, int i, TimeLeft& left) {
    const uint64_t seconds = store.Seconds(i);
    if (seconds == 0) left.unknown = true;
    left.seconds += seconds;
}

// The current song's own rest: its length (the player's, else the list's) less the position.
void CountRestOfSong(const TrackStore& store, int current, const PlayPosition& at, TimeLeft& left) {
    const uint64_t length = at.songLength > 0 ? static_cast<uint64_t>(at.songLength) : store.Seconds(current);
    if (length == 0) left.unknown = true;
    // The min keeps the unsigned subtraction from wrapping: second 205 of a 200 s song leaves 0.
    left.seconds += length - std::min<uint64_t>(length, static_cast<uint64_t>(std::max(0, at.second)));
}

}  // namespace

TimeLeft ComputeTimeLeft(const TrackStore& store, bool random, const PlayPosition& at) {
    TimeLeft left;
    const int current = store.Current();
    const bool playing = at.state != PlayState::Idle && store.HasRow(current);
    left.ends = playing;
    if (playing) CountRestOfSong(store, current, at, left);
    for (int i = 0; i < store.Count(); ++i) {
        if (playing && i == current) continue;
        // In order, with entry 2 of 0 to 4 current: idle counts 2, 3 and 4 whole, playing counts 3
        // and 4 on top of the rest of 2.
        if (random ? !store.Played(i) : i > current || (!playing && i == current)) Count(store, i, left);
    }
    return left;
}

std::string TimeLeftText(const TimeLeft& left, const std::string& endsClock) {
    const uint64_t s = left.seconds;
    // Hours run on past a day: 93790 s gives "26:03:10".
    std::string text = std::to_string(s / 3600) + ":" + TwoDigits(static_cast<int64_t>(s / 60 % 60)) + ":" +
                       TwoDigits(static_cast<int64_t>(s % 60));
    if (left.unknown) text += "+";
    if (left.ends && !endsClock.empty()) text += ", ends " + endsClock;
    return text;
}

std::string TimeLeftLine(const TrackStore& store, bool random, const PlayPosition& at, Clock& clock) {
    const TimeLeft left = ComputeTimeLeft(store, random, at);
    return TimeLeftText(left, left.ends ? clock.ShortTimeIn(left.seconds) : "");
}
