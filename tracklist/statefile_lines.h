#pragma once
#include <cstddef>
#include <string>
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

private:
    const char* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Every line of the bytes, in order.
std::vector<std::string> TextLines(const std::string& bytes);
