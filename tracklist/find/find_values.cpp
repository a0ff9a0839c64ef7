#include "tracklist/find/find_values.h"

#include <algorithm>
#include <vector>

#include "platform/text_path.h"

namespace {

constexpr size_t kMostYearDigits = 4;
constexpr size_t kMostTimeDigits = 6;  // of one part of a playing time
constexpr uint64_t kSixty = 60;

// The numbers of a time's parts between its colons: the first of one digit or
// more, each after it of two below 60; false for any other text.
bool TimeParts(const std::string& text, std::vector<uint64_t>& parts) {
    for (size_t start = 0;;) {
        const size_t colon = text.find(':', start);
        const std::string_view digits = std::string_view(text).substr(start, colon - start);
        uint64_t part = 0;
        if (!ReadDigits(digits, kMostTimeDigits, part)) return false;
        if (!parts.empty() && (digits.size() != 2 || part >= kSixty)) return false;
        parts.push_back(part);
        if (colon == std::string::npos) return true;
        start = colon + 1;
    }
}

}  // namespace

bool ReadFindYears(const std::string& text, uint64_t& low, uint64_t& high) {
    const size_t dash = text.find('-');
    if (!ReadDigits(std::string_view(text).substr(0, dash), kMostYearDigits, low)) return false;
    high = low;
    if (dash == std::string::npos) return true;
    if (!ReadDigits(std::string_view(text).substr(dash + 1), kMostYearDigits, high)) return false;
    if (low > high) std::swap(low, high);
    return true;
}

bool ReadFindTime(const std::string& text, uint64_t& seconds) {
    std::vector<uint64_t> parts;
    if (!TimeParts(text, parts) || parts.size() > 3) return false;
    if (parts.size() == 1) parts.push_back(0);  // whole minutes
    seconds = 0;
    for (const uint64_t part : parts) seconds = seconds * kSixty + part;
    return true;
}
