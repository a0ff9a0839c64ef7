#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes of a text file line by line, the way the state file has
// always been read: a line ends at a carriage return, one line feed directly
// after it is skipped, a lone line feed is an ordinary character of the line,
// and byte 26 (Ctrl-Z) ends the file. Lines may be of any length. The reader
// never looks at a byte outside data[0] .. data[size - 1].
class TextLineReader {
public:
    TextLineReader(const char* data, size_t size) : data_(data), size_(size) {}

    // True at the end of the bytes or at a byte 26.
    bool AtEnd() const;
    // The next line without its ending; call only while not AtEnd().
    std::string ReadLine();
    // Passes the next line by without copying it; call only while not AtEnd().
    void SkipLine() { Advance(); }

private:
    // Moves past the next line; where its text starts and ends.
    std::pair<size_t, size_t> Advance();

    const char* data_;
    size_t size_;
    size_t pos_ = 0;
};

struct LinesRead {
    std::vector<std::string> lines;  // the first lines, as many as asked for at most
    size_t count = 0;                // every line of the bytes
    std::string last;                // the last line, also when it lies past those kept
};

// The lines of the bytes, in order: all of them, or the first `limit` and the
// last, those between only counted.
LinesRead TextLines(const std::string& bytes, size_t limit = SIZE_MAX);
