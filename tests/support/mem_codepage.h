#pragma once
#include "platform/codepage.h"

// The ANSI code page as Windows-1252, the page of Western European systems.
class MemCodePage : public CodePage {
public:
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in the page, come out as
    // the control characters of the same number, as Windows gives them.
    std::string AnsiToUtf8(const std::string& ansi) const override;
    // Those five control characters count as having no form in the page.
    bool Utf8ToAnsi(const std::string& utf8, std::string& ansi) const override;
};
