#include "tracklist/playlist/playlist_lines.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string TrimmedBlanks(const std::string& bytes, size_t begin, size_t end) {
    while (begin < end && IsBlank(bytes[begin])) ++begin;
    while (end > begin && IsBlank(bytes[end - 1])) --end;
    return bytes.substr(begin, end - begin);
}

std::vector<std::string> PlaylistLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t begin = bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    while (begin < bytes.size()) {
        size_t end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        lines.push_back(TrimmedBlanks(bytes, begin, end));
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        begin = end + (crLf ? 2 : 1);
    }
    return lines;
}
