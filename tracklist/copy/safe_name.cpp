#include "tracklist/copy/safe_name.h"

#include <cstdint>
#include <cstring>

#include "platform/text_path.h"
#include "platform/utf8.h"

namespace {

// An extension longer than this is taken for part of the stem.
constexpr size_t kMostExtensionBytes = 16;

const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool IsForbiddenCodePoint(uint32_t c) { return c < 0x20 || (c < 0x80 && std::strchr("<>:\"/\\|?*", int(c))); }

size_t Utf16Units(uint32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

// Every forbidden character, and every byte that is no part of a character, as "_".
std::string WithAllowedCharacters(const std::string& name) {
    std::string allowed;
    for (size_t at = 0; at < name.size();) {
        uint32_t c = 0;
        if (!NextCodePoint(name, at, c)) {
            ++at;
            c = '_';
        }
        AppendUtf8(allowed, IsForbiddenCodePoint(c) ? '_' : c);
    }
    return allowed;
}

std::string WithoutTrailingDotsAndSpaces(std::string name) {
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    return name;
}

// The device's name with "_" after it, spaces before the dot counting as none.
std::string OffDeviceNames(const std::string& name) {
    const size_t dot = name.find('.');
    const size_t wordEnd = WithoutTrailingDotsAndSpaces(name.substr(0, dot)).size();
    for (const char* device : kDeviceNames)
        if (SameNoCase(name.substr(0, wordEnd), device)) return name.substr(0, wordEnd) + "_" + name.substr(wordEnd);
    return name;
}

size_t UnitsOf(const std::string& text) { return Utf16Of(text).size(); }

// The text's first characters that take at most `units` UTF-16 units.
std::string Leading(const std::string& text, size_t units) {
    size_t at = 0;
    for (size_t taken = 0; at < text.size();) {
        size_t next = at;
        uint32_t c = 0;
        if (!NextCodePoint(text, next, c)) ++next;  // a stray byte, one unit as the system shows it
        if (taken + Utf16Units(c) > units) break;
        taken += Utf16Units(c);
        at = next;
    }
    return text.substr(0, at);
}

}  // namespace

NameParts PartsOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || name.size() - dot > kMostExtensionBytes) return {name, std::string()};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string FittedName(const std::string& stem, const std::string& tail) {
    const size_t tailUnits = UnitsOf(tail);
    const std::string fitted = tailUnits >= kMostNameUnits ? Leading(stem + tail, kMostNameUnits)
                                                           : Leading(stem, kMostNameUnits - tailUnits) + tail;
    const std::string name = WithoutTrailingDotsAndSpaces(fitted);
    return name.empty() ? "_" : name;
}

std::string SafeName(const std::string& name) {
    const NameParts parts = PartsOf(OffDeviceNames(WithoutTrailingDotsAndSpaces(WithAllowedCharacters(name))));
    return FittedName(parts.stem, parts.extension);
}
