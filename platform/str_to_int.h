#pragma once
#include <cstdint>
#include <string>

// The run time's integer conversion: decimal digits with an optional sign, in
// the signed 32-bit range. Anything else throws RunError
// "'<text>' is not a valid integer value", the text quoted by FieldQuote.
int32_t StrToInt(const std::string& text);
