/*
 * Builds the number digit by digit in 64 bits and throws through NotAnInteger as soon as the text
 * cannot be a signed 32-bit value.
 */
#include "tracklist/strtoint.h"

#include <string>

#include "platform/run_error.h"

namespace {

[[noreturn]] void NotAnInteger(std::string_view text) {
    throw RunError(RunText("'%s' is not a valid integer value", std::string(text)));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t StrToInt(std::string_view text) {
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) at = 1;
    if (at == text.size()) NotAnInteger(text);
    // The magnitude may reach 2^31 only for a negative number.
    const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (!IsDigit(text[at])) NotAnInteger(text);
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so value stays far from the 64-bit limit however long the text
        // is. "-2147483648" passes, "2147483648" throws.
        if (value > limit) NotAnInteger(text);
    }
    return static_cast<int32_t>(negative ? -value : value);
}
