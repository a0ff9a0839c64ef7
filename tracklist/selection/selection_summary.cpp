/*
 * Formats the texts that go with a selection of rows.
 */
#include "tracklist/selection/selection_summary.h"

#include "platform/text_path.h"

std::string SelectionSummary(int32_t count, uint64_t seconds) {
    const auto s = static_cast<int64_t>(seconds);
    // 97205 seconds give 27 hours, 5 / 60 = 0 minutes and 5 seconds: 27:00:05.
    return std::to_string(count) + " selected, " + std::to_string(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" +
           TwoDigits(s % 60);
}

std::string SelectedOffer(int32_t count) {
    return "Take only the " + std::to_string(count) + " selected entries, or all of the list?";
}
