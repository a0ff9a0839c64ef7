#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/run_error.h"

// The run time's integer conversion: decimal digits with an optional sign, in
// the signed 32-bit range. Anything else throws RunError
// "'<text>' is not a valid integer value", the text quoted by FieldQuote.
int32_t StrToInt(const std::string& text);

// Runs a conversion that throws RunError: its value, or nothing when it threw,
// with the error's text added to errors when they are given.
template <class Convert>
auto Converted(Convert convert, std::vector<std::string>* errors = nullptr) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const RunError& e) {
        if (errors) errors->push_back(e.what());
        return std::nullopt;
    }
}
