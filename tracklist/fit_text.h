#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/fit.h"
#include "tracklist/store.h"

// The fit's words: the lengths to choose from, the typed length, and the lines
// that show a plan.

struct LengthPreset {
    const char* caption;
    uint32_t seconds;
    uint32_t gapSeconds;
    int32_t maxTracks;  // 0: no limit
};

// "CD 80 min", "CD 74 min", "Tape side 45 min", "Tape side 30 min".
const std::vector<LengthPreset>& LengthPresets();

// A length typed as "m:ss" or "h:mm:ss"; false for anything else and for zero.
bool ParseLength(const std::string& text, uint32_t& seconds);

// "m:ss" under an hour, "h:mm:ss" from an hour on.
std::string ClockText(uint64_t seconds);

// "Disc 1: 17 tracks, 79:58, 0:02 free": the disc's exact length rounded up to
// the second, and what is left of the length.
std::string DiscLine(size_t number, const FitDisc& disc, uint32_t lengthSeconds);

// How full the disc is, in thousandths of the length.
int DiscFullness(const FitDisc& disc, uint32_t lengthSeconds);

// The entries the plan leaves out, each named with the reason, and for one
// disc a line that counts the entries not chosen.
std::vector<std::string> LeftOutLines(const FitPlan& plan, const std::vector<int32_t>& untimed,
                                      const TrackStore& store);
