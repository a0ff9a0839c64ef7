#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/profile.h"
#include "tests/support/mem_filesystem.h"

// Settings files in memory, their names, sections and keys without regard to
// letter case as the system's profile calls take them. A file in a read-only
// place takes no writes.
class MemProfile : public Profile {
public:
    std::string Read(const std::string& file, const std::string& section, const std::string& key) override {
        const auto it = values_.find(Name(file, section, key));
        return it == values_.end() ? std::string() : it->second;
    }
    bool Write(const std::string& file, const std::string& section, const std::string& key,
               const std::string& value) override {
        ++writes;
        if (readOnly) return false;
        values_[Name(file, section, key)] = value;
        return true;
    }
    bool Has(const std::string& file, const std::string& section, const std::string& key) const {
        return values_.count(Name(file, section, key)) > 0;
    }

    bool readOnly = false;
    int writes = 0;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static Key Name(const std::string& file, const std::string& section, const std::string& key) {
        return {MemFileSystem::Key(file), MemFileSystem::Key(section), MemFileSystem::Key(key)};
    }
    std::map<Key, std::string> values_;
};
