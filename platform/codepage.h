#pragma once
#include <string>

// Conversion between the system's ANSI code page, in which the program keeps
// its paths and texts, and UTF-8.
class CodePage {
public:
    virtual ~CodePage() = default;

    virtual std::string AnsiToUtf8(const std::string& ansi) const = 0;
    // False when the text is not valid UTF-8 or some character has no exact
    // form in the ANSI code page; nothing is ever replaced by '?'.
    virtual bool Utf8ToAnsi(const std::string& utf8, std::string& ansi) const = 0;
};
