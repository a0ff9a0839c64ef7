/*
 * Reads a typed length into seconds and puts a plan into words. Times are shown through one clock
 * format, and a disc's milliseconds are rounded up first, so the line does not understate what the
 * disc holds. The functions keep no state of their own: the plan, the length and the store come
 * from the caller, and the preset table is constant.
 */
#include "tracklist/fit_text.h"

#include <algorithm>

#include "platform/text_path.h"

namespace {

// FitFields::length is an index into this table, so moving a row changes which preset a stored
// index means.
const std::vector<LengthPreset> kPresets = {
    {"CD 80 min", 80 * 60, 2, 99},
    {"CD 74 min", 74 * 60, 2, 99},
    {"Tape side 45 min", 45 * 60, 0, 0},
    {"Tape side 30 min", 30 * 60, 0, 0},
};

std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    return parts;
}

uint64_t RoundedUpSeconds(uint64_t ms) { return (ms + 999) / 1000; }

}  // namespace

const std::vector<LengthPreset>& LengthPresets() { return kPresets; }

bool ParseLength(const std::string& text, uint32_t& seconds) {
    const std::vector<std::string> parts = SplitAtColons(text);
    if (parts.size() < 2 || parts.size() > 3) return false;
    uint64_t hours = 0, minutes = 0, secs = 0;
    const bool withHours = parts.size() == 3;
    if (withHours && !ReadDigits(parts[0], 4, hours)) return false;
    const std::string& minuteText = parts[parts.size() - 2];
    // Without hours the minutes may have up to six digits, with hours they need exactly two:
    // "74:30" and "1:14:30" are both 4470 seconds, while "1:5:00" is refused.
    if (!ReadDigits(minuteText, withHours ? 2 : 6, minutes) || (withHours && minuteText.size() != 2)) return false;
    if (!ReadDigits(parts.back(), 2, secs) || parts.back().size() != 2) return false;
    if (secs >= 60 || (withHours && minutes >= 60)) return false;
    // At most 9999:59:59 or 999999:59, well within 32 bits.
    seconds = static_cast<uint32_t>(hours * 3600 + minutes * 60 + secs);
    return seconds > 0;
}

std::string ClockText(uint64_t seconds) {
    const std::string tail = TwoDigits(static_cast<int64_t>(seconds % 60));
    if (seconds < 3600) return std::to_string(seconds / 60) + ":" + tail;
    return std::to_string(seconds / 3600) + ":" + TwoDigits(static_cast<int64_t>(seconds / 60 % 60)) + ":" + tail;
}

std::string DiscLine(size_t number, const FitDisc& disc, uint32_t lengthSeconds) {
    // 4,797,001 ms become 4798 seconds, shown as 1:19:58, and of 4800 seconds 0:02 is free. The
    // time used is capped at the length below, because the unsigned subtraction would otherwise
    // wrap.
    const uint64_t used = RoundedUpSeconds(disc.ms);
    const size_t tracks = disc.entries.size();
    return "Disc " + std::to_string(number) + ": " + std::to_string(tracks) + (tracks == 1 ? " track, " : " tracks, ") +
           ClockText(used) + ", " + ClockText(lengthSeconds - std::min<uint64_t>(used, lengthSeconds)) + " free";
}

int DiscFullness(const FitDisc& disc, uint32_t lengthSeconds) {
    if (lengthSeconds == 0) return 0;
    // Milliseconds divided by seconds are already thousandths: 3,600,000 ms on a disc of 4800
    // seconds give 750.
    return static_cast<int>(std::min<uint64_t>(1000, disc.ms / lengthSeconds));
}

std::vector<std::string> LeftOutLines(const FitPlan& plan, const std::vector<int32_t>& untimed,
                                      const TrackStore& store) {
    std::vector<std::string> lines;
    for (const int32_t entry : plan.tooLong) lines.push_back("Longer than the length: " + store.Text(entry));
    for (const int32_t entry : untimed) lines.push_back("Cannot be timed: " + store.Text(entry));
    const size_t rest = plan.notPlaced.size();
    if (rest > 0) lines.push_back(std::to_string(rest) + (rest == 1 ? " entry" : " entries") + " not on the disc");
    return lines;
}
