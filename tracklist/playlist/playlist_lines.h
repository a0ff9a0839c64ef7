#pragma once
#include <string>
#include <vector>

// The lines of a play list's text after a UTF-8 byte-order mark, split at
// CR LF, LF or a lone CR, each without leading and trailing spaces and tabs.
std::vector<std::string> PlaylistLines(const std::string& bytes);

// bytes[begin, end) without leading and trailing spaces and tabs.
std::string TrimmedBlanks(const std::string& bytes, size_t begin, size_t end);
