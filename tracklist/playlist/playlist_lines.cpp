/*
 * Cuts a play list's decoded text into trimmed lines. PlaylistLines finds each line's end and
 * passes the range to TrimmedBlanks, which also serves for parts of a line.
 */
#include "tracklist/playlist/playlist_lines.h"

#include <cstring>

#include "tracklist/file_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string TrimmedBlanks(const std::string& bytes, size_t begin, size_t end) {
    while (begin < end && IsBlank(bytes[begin])) ++begin;
    while (end > begin && IsBlank(bytes[end - 1])) --end;
    return bytes.substr(begin, end - begin);
}

std::vector<std::string> PlaylistLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t begin = StartsWithUtf8Mark(bytes) ? std::strlen(kUtf8Mark) : 0;
    while (begin < bytes.size()) {
        size_t end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        lines.push_back(TrimmedBlanks(bytes, begin, end));
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        // CR LF is stepped over as one end, or it would add an empty line. A final line end adds
        // none.
        begin = end + (crLf ? 2 : 1);
    }
    return lines;
}
