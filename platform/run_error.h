#pragma once
#include <stdexcept>
#include <string>

// The one error type of the program. A handler throws it; the window's event
// dispatcher catches it, shows its message in the standard error box and goes on.
class RunError : public std::runtime_error {
public:
    explicit RunError(const std::string& message) : std::runtime_error(message) {}
};

// Builds a message from a printf-style pattern with one %s or %d.
std::string RunText(const char* pattern, const std::string& arg);
std::string RunText(const char* pattern, long long arg);

// A list row that does not exist.
RunError ListIndexError(long long row);

// How an error text quotes a bad field: at most its first kFieldQuoteLength
// characters, then "..." when there were more.
constexpr size_t kFieldQuoteLength = 40;
std::string FieldQuote(const std::string& field);
