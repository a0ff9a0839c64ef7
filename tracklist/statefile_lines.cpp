/*
 * Splits bytes into lines at carriage returns, stopping for good at byte 26, which is never
 * stepped over.
 */
#include "tracklist/statefile_lines.h"

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFile = 26;

}  // namespace

bool TextLineReader::AtEnd() const { return pos_ >= size_ || data_[pos_] == EndOfFile; }

std::string TextLineReader::ReadLine() {
    const size_t start = pos_;
    while (pos_ < size_ && data_[pos_] != CarriageReturn && data_[pos_] != EndOfFile) ++pos_;
    std::string line(data_ + start, pos_ - start);
    if (pos_ < size_ && data_[pos_] == CarriageReturn) {
        ++pos_;
        if (pos_ < size_ && data_[pos_] == LineFeed) ++pos_;
    }
    return line;
}

// An ending after the last line adds no empty line: "a" and "b", each followed by a carriage
// return, give two lines.
std::vector<std::string> TextLines(const std::string& bytes) {
    std::vector<std::string> lines;
    TextLineReader reader(bytes.data(), bytes.size());
    while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
    return lines;
}
