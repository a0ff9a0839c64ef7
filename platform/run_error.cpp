/*
 * Fills a message pattern by plain text search, not printf, so only the first placeholder is
 * replaced and a pattern without one comes back unchanged.
 */
#include "platform/run_error.h"

#include <cstdio>

std::string RunText(const char* pattern, const std::string& arg) {
    std::string out(pattern);
    const auto at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, arg);
    return out;
}

std::string RunText(const char* pattern, long long arg) {
    std::string out(pattern);
    const auto at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(arg));
    return out;
}

RunError ListIndexError(long long row) { return RunError(RunText("List index out of bounds (%d)", row)); }

std::string FieldQuote(const std::string& field) {
    // A field of exactly 40 bytes passes whole; one of 41 keeps 40 and gets the dots.
    if (field.size() <= kFieldQuoteLength) return field;
    return field.substr(0, kFieldQuoteLength) + "...";
}
