#pragma once
#include "platform/codepage.h"

// The system's ANSI code page (CP_ACP) through the Win32 conversions.
class Win32CodePage : public CodePage {
public:
    std::string AnsiToUtf8(const std::string& ansi) const override;
    bool Utf8ToAnsi(const std::string& utf8, std::string& ansi) const override;
};
