/*
 * Joins the options into one line of fixed-width fields and cuts such a line apart again, leaving
 * number conversion to a separate step.
 */
#include "tracklist/statefile/statefile_options.h"

#include "platform/str_to_int.h"
#include "platform/text_path.h"

namespace {

constexpr size_t kFlagCount = 4;
constexpr size_t kRateWidth = 3;
constexpr size_t kPositionStart = kFlagCount + kRateWidth;

}  // namespace

char OptionFlag(bool checked) { return checked ? 'A' : 'B'; }

std::string OptionsLine(const podatki& options) {
    std::string line{options.AddSubFlag, options.AddMp3Flag, options.UpcaseDirFlag, options.RandomFlag};
    return line + options.RateText + options.PositionText;
}

OptionsFields SplitOptionsLine(std::string_view line) {
    OptionsFields fields;
    fields.flags = line.substr(0, kFlagCount);
    // Seven characters give a rate and an empty position; six give neither.
    if (line.size() >= kPositionStart) {
        fields.rate = line.substr(kFlagCount, kRateWidth);
        fields.position = line.substr(kPositionStart);
    }
    return fields;
}

bool FlagChecked(char flag) { return UpcaseChar(flag) == 'A'; }

int32_t RateValue(std::string_view digits) {
    // Separate statements fix the order of conversion, so the leftmost bad digit is the one
    // reported. "128" gives 100 + 20 + 8.
    const int32_t hundreds = StrToInt(std::string(digits.substr(0, 1)));
    const int32_t tens = StrToInt(std::string(digits.substr(1, 1)));
    const int32_t ones = StrToInt(std::string(digits.substr(2, 1)));
    return 100 * hundreds + 10 * tens + ones;
}
