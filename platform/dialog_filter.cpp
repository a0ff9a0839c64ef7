/*
 * Rewrites a bar-separated filter with NULs, or cuts one pattern out of it.
 */
#include "platform/dialog_filter.h"

std::string DialogFilter(const std::string& filter) {
    std::string out = filter;
    for (char& c : out)
        if (c == '|') c = '\0';
    out.push_back('\0');
    out.push_back('\0');
    return out;
}

std::string FilterPattern(const std::string& filter, int position) {
    size_t start = 0;
    // Pattern p starts after 2p - 1 bars: position 2 skips three, so "TXT|*.txt|All|*.*" gives
    // "*.*".
    for (int part = 1; part < 2 * position; ++part) {
        start = filter.find('|', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return filter.substr(start, filter.find('|', start) - start);
}
