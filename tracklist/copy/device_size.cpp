/*
 * Turns typed text such as "1.5 GB" into a byte count in integer arithmetic. PartsOfTyped cuts the
 * trimmed text into views, IsNumber checks their shape, UnitNamed finds the multiplier and Times
 * computes the bytes. ParseDeviceSize takes these in order and stops at the first failure, so each
 * refusal's text can rely on the earlier checks having passed.
 */
#include "tracklist/copy/device_size.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/run_error.h"
#include "platform/text_path.h"

namespace {

// Nineteen nines stay below 2^64, about 1.8e19, so a number of this length fits in uint64_t;
// twenty digits may not.
constexpr size_t kMostWholeDigits = 19;
// Keeps fraction and scale at or below 1e9, so the remainder product in Times stays below 1e18 and
// cannot overflow.
constexpr size_t kMostDecimals = 9;

struct SizeUnit {
    const char* name;
    uint64_t bytes;
};

constexpr uint64_t kKilo = 1000;
constexpr uint64_t kKibi = 1024;
constexpr SizeUnit kSizeUnits[] = {
    {"B", 1},
    {"kB", kKilo},
    {"K", kKilo},
    {"MB", kKilo * kKilo},
    {"M", kKilo * kKilo},
    {"GB", kKilo * kKilo * kKilo},
    {"G", kKilo * kKilo * kKilo},
    {"TB", kKilo * kKilo * kKilo * kKilo},
    {"T", kKilo * kKilo * kKilo * kKilo},
    {"KiB", kKibi},
    {"MiB", kKibi * kKibi},
    {"GiB", kKibi * kKibi * kKibi},
    {"TiB", kKibi * kKibi * kKibi * kKibi},
};

const char* const kSizeExample = "such as 4 GB, 700 MB, 1.5 GB or 32 GiB";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool UnitNamed(std::string_view name, uint64_t& bytes) {
    for (const SizeUnit& unit : kSizeUnits)
        if (SameNoCase(name, unit.name)) {
            bytes = unit.bytes;
            return true;
        }
    return false;
}

// The number's digits before and after its point, and the unit's name.
struct TypedSize {
    std::string_view whole;
    std::string_view decimals;
    bool point = false;
    std::string_view unit;
};

TypedSize PartsOfTyped(std::string_view typed) {
    // Without a unit the search gives npos; min makes that the text's length, since substr throws
    // on a start past the end.
    const size_t numberEnd = std::min(typed.find_first_not_of("0123456789."), typed.size());
    const std::string_view number = typed.substr(0, numberEnd);
    // The first point splits the number, so "1.2.3" leaves "2.3" as decimals, which IsNumber
    // refuses for its second point.
    const size_t point = number.find('.');
    TypedSize parts;
    parts.whole = number.substr(0, point);
    parts.point = point != std::string_view::npos;
    if (parts.point) parts.decimals = number.substr(point + 1);
    parts.unit = Trimmed(typed.substr(numberEnd));
    return parts;
}

// True for an empty text too, so "4" passes IsNumber and gets the message about the missing unit.
bool IsLetters(std::string_view text) {
    for (const char c : text)
        if (!IsLetter(c)) return false;
    return true;
}

bool IsNumber(const TypedSize& parts, uint64_t& whole) {
    return ReadDigits(parts.whole, kMostWholeDigits, whole) && parts.decimals.size() <= kMostDecimals &&
           parts.decimals.find('.') == std::string_view::npos && !(parts.point && parts.decimals.empty()) &&
           IsLetters(parts.unit);
}

// whole.decimals times the unit, rounded down; false past 64 bits.
bool Times(uint64_t whole, std::string_view decimals, uint64_t unit, uint64_t& bytes) {
    uint64_t fraction = 0;
    uint64_t scale = 1;
    if (!decimals.empty() && !ReadDigits(decimals, kMostDecimals, fraction)) return false;
    // Decimals "5" give fraction 5 and scale 10: for 1.5 KiB, 102 * 5 + 4 * 5 / 10 is 512, and
    // 1,024 more makes 1,536.
    for (size_t i = 0; i < decimals.size(); ++i) scale *= 10;
    // fraction * unit / scale without overflow: the unit parted by the scale.
    const uint64_t part = unit / scale * fraction + unit % scale * fraction / scale;
    // The part is less than one unit, so the subtraction cannot wrap; dividing tests the limit
    // without forming a product that might.
    if (whole > (std::numeric_limits<uint64_t>::max() - part) / unit) return false;
    bytes = whole * unit + part;
    return true;
}

bool Refused(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

}  // namespace

bool ParseDeviceSize(const std::string& text, uint64_t& bytes, std::string& error) {
    const std::string_view typed = Trimmed(text);
    const TypedSize parts = PartsOfTyped(typed);
    uint64_t whole = 0;
    uint64_t unit = 0;
    uint64_t size = 0;
    if (typed.empty()) return Refused(error, std::string("Type the device's size, ") + kSizeExample + ".");
    if (!IsNumber(parts, whole))
        return Refused(error, "\"" + FieldQuote(std::string(typed)) +
                                  "\" is not a size: type a number and its unit, " + kSizeExample + ".");
    if (parts.unit.empty())
        return Refused(error, std::string("Add the unit: GB for 1,000,000,000 bytes, GiB for 1,073,741,824, ") +
                                  kSizeExample + ".");
    if (!UnitNamed(parts.unit, unit))
        return Refused(error, "\"" + FieldQuote(std::string(parts.unit)) +
                                  "\" is no unit of size: use B, kB, MB, GB, TB, KiB, MiB, GiB or TiB.");
    if (!Times(whole, parts.decimals, unit, size)) return Refused(error, "That is more than any device holds.");
    // Reached by "0 GB" and also by "0.5 B", which rounds down to nothing.
    if (size == 0) return Refused(error, "The size must be more than 0 bytes.");
    // Written only on success: a refusal leaves the caller's bytes as they were.
    bytes = size;
    return true;
}
