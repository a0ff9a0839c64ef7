#include "tracklist/carried_names.h"

#include <algorithm>

namespace {

bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

bool HoldsControlCharacter(std::string_view text) { return std::any_of(text.begin(), text.end(), IsControlCharacter); }

// One pass over the path: a start-up asks this of every saved entry.
bool NamesOneFile(std::string_view path) {
    return std::none_of(path.begin(), path.end(),
                        [](char c) { return IsControlCharacter(c) || c == '*' || c == '?'; });
}
