#pragma once
#include "platform/profile.h"

// Settings files through GetPrivateProfileStringW and WritePrivateProfileStringW.
// A file this makes starts with the UTF-16 byte order mark, so that the
// system keeps every value in UTF-16, a name outside the ANSI code page too.
class Win32Profile : public Profile {
public:
    std::string Read(const std::string& file, const std::string& section, const std::string& key) override;
    bool Write(const std::string& file, const std::string& section, const std::string& key,
               const std::string& value) override;
};
