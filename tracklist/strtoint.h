#pragma once
#include <cstdint>
#include <string_view>

// The run time's text-to-integer conversion: an optional "+" or "-", then one
// or more decimal digits, nothing else (no spaces), within the signed 32-bit
// range. Anything else throws RunError "'%s' is not a valid integer value"
// naming the whole text.
int32_t StrToInt(std::string_view text);
