#pragma once
#include <cstdint>
#include <string>

// Bytes per second for the bit-rate field's text: 16000 only for exactly "128".
uint32_t BytesPerSecond(const std::string& rateText);
// The search's estimate: nearest whole second, an exact half to the even neighbour.
uint64_t EstimateRounded(uint64_t size, const std::string& rateText);
// The state load's estimate: whole seconds, remainder dropped.
uint64_t EstimateTruncated(uint64_t size, const std::string& rateText);
