/*
 * Splits text into lines by moving one position through the bytes; reading and skipping share the
 * same step, so both agree on where a line ends.
 */
#include "tracklist/statefile/statefile_lines.h"

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfFile = 26;

}  // namespace

bool TextLineReader::AtEnd() const { return pos_ >= size_ || data_[pos_] == kEndOfFile; }

std::pair<size_t, size_t> TextLineReader::Advance() {
    const size_t start = pos_;
    while (pos_ < size_ && data_[pos_] != kCarriageReturn && data_[pos_] != kEndOfFile) ++pos_;
    const size_t end = pos_;
    if (pos_ < size_ && data_[pos_] == kCarriageReturn) {
        ++pos_;
        if (pos_ < size_ && data_[pos_] == kLineFeed) ++pos_;
    }
    // For "ab", a carriage return, a line feed and "cd" this gives 0 and 2, with pos_ already at
    // 4.
    return {start, end};
}

std::string TextLineReader::ReadLine() {
    const auto [start, end] = Advance();
    return std::string(data_ + start, end - start);
}

LinesRead TextLines(const std::string& bytes, size_t limit) {
    LinesRead read;
    TextLineReader reader(bytes.data(), bytes.size());
    while (!reader.AtEnd() && read.lines.size() < limit) read.lines.push_back(reader.ReadLine());
    read.count = read.lines.size();
    if (reader.AtEnd()) {
        if (!read.lines.empty()) read.last = read.lines.back();
        return read;
    }
    // The copied reader marks where the latest line starts, so only the final line is copied out,
    // however many are skipped.
    TextLineReader lastLine = reader;
    for (; !reader.AtEnd(); ++read.count) {
        lastLine = reader;
        reader.SkipLine();
    }
    read.last = lastLine.ReadLine();
    return read;
}
