/*
 * Writes numbers, sizes and the progress line as text. Sizes go by powers of 1,000, in the largest
 * unit they reach or the next one up when rounding would give 1,000 of a unit.
 */
#include "tracklist/copy/copy_texts.h"

#include <iterator>

namespace {

struct SizeTextUnit {
    const char* name;
    uint64_t bytes;
};

constexpr SizeTextUnit kSizeTextUnits[] = {
    {"TB", 1'000'000'000'000}, {"GB", 1'000'000'000}, {"MB", 1'000'000}, {"kB", 1'000}};

// The bytes in the unit, rounded to tenths below 10 of it and to wholes from there.
std::string InUnit(uint64_t bytes, uint64_t unit, const char* name) {
    // 1,250,000 bytes are 12 tenths of a MB and a remainder of just half a tenth, so 13: "1.3 MB".
    // Rounding by the remainder avoids a sum that could overflow.
    const uint64_t tenths = bytes / (unit / 10) + (bytes % (unit / 10) >= unit / 20 ? 1 : 0);
    // Tested after rounding, so 9,960,000 bytes read "10 MB" and not "10.0 MB".
    if (tenths < 100) return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + name;
    return GroupedNumber(bytes / unit + (bytes % unit >= unit / 2 ? 1 : 0)) + " " + name;
}

}  // namespace

std::string GroupedNumber(uint64_t n) {
    std::string digits = std::to_string(n);
    // Works from the right, so commas put in do not shift the places still to come: 1234567,
    // 1234,567, 1,234,567.
    for (size_t at = digits.size(); at > 3;) digits.insert(at -= 3, ",");
    return digits;
}

std::string SizeText(uint64_t bytes) {
    // The units run from large to small, so the first one reached is the largest that fits.
    for (size_t i = 0; i < std::size(kSizeTextUnits); ++i) {
        const SizeTextUnit& unit = kSizeTextUnits[i];
        if (bytes < unit.bytes) continue;
        // 999.6 MB rounds to 1,000 MB: "1.0 GB".
        const bool roundsUp = i > 0 && bytes / unit.bytes + (bytes % unit.bytes >= unit.bytes / 2 ? 1 : 0) >= 1000;
        return roundsUp ? InUnit(bytes, kSizeTextUnits[i - 1].bytes, kSizeTextUnits[i - 1].name)
                        : InUnit(bytes, unit.bytes, unit.name);
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string ProgressText(const char* doing, size_t number, size_t count, const std::string& name,
                         uint64_t bytesPerSecond) {
    std::string text = std::string(doing) + " " + GroupedNumber(number) + " of " + GroupedNumber(count) + ": " + name;
    // A rate of 0 means it is not known yet or does not apply, and is left out.
    if (bytesPerSecond > 0) text += ", " + SizeText(bytesPerSecond) + "/s";
    return text;
}
