#include "tracklist/estimate.h"

uint32_t BytesPerSecond(const std::string& rateText) { return rateText == "128" ? 16000 : 14000; }

uint64_t EstimateRounded(uint64_t size, const std::string& rateText) {
    const uint64_t rate = BytesPerSecond(rateText);
    const uint64_t whole = size / rate;
    const uint64_t twice = (size % rate) * 2;
    // Exact integer rounding: the quotient of a 64-bit size does not fit a double exactly.
    if (twice > rate || (twice == rate && whole % 2 == 1)) return whole + 1;
    return whole;
}

uint64_t EstimateTruncated(uint64_t size, const std::string& rateText) {
    return size / BytesPerSecond(rateText);
}
