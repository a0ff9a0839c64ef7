/*
 * Reads decimal text into a 64-bit accumulator, throwing the same error for a stray character,
 * missing digits or a number past 32 bits.
 */
#include "platform/str_to_int.h"

#include "platform/run_error.h"
#include "platform/text_path.h"

int32_t StrToInt(const std::string& text) {
    const auto invalid = [&] { return RunError(RunText("'%s' is not a valid integer value", FieldQuote(text))); };
    const bool signed_ = !text.empty() && (text[0] == '-' || text[0] == '+');
    const bool negative = signed_ && text[0] == '-';
    // The negative side reaches one further: "-2147483648" passes, "2147483648" throws.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    if (text.size() == (signed_ ? 1u : 0u)) throw invalid();
    int64_t value = 0;
    for (size_t at = signed_ ? 1 : 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!IsDigit(c)) throw invalid();
        value = value * 10 + (c - '0');
        // Tested at each digit, so text of any length stops long before int64_t overflows.
        if (value > limit) throw invalid();
    }
    return static_cast<int32_t>(negative ? -value : value);
}
