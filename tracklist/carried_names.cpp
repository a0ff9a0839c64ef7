#include "tracklist/carried_names.h"

#include <algorithm>

bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

bool NamesOneFile(std::string_view path) {
    return !HoldsControlCharacter(path) && path.find_first_of("*?") == std::string_view::npos;
}
