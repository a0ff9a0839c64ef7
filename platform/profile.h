#pragma once
#include <string>

// A settings file of sections and keys (an .ini file), read and written one
// value at a time through the system's profile calls. Names and values are UTF-8.
class Profile {
public:
    virtual ~Profile() = default;
    // The value of the key in the section; empty when the file, the section or the key is missing.
    virtual std::string Read(const std::string& file, const std::string& section, const std::string& key) = 0;
    // Sets the key's value, making the file and the section when missing; false when it could not be written.
    virtual bool Write(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};
