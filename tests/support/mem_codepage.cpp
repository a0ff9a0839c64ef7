/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time. Both directions
 * share one table for bytes 0x80 to 0x9F; outside that range a byte and its code point are the
 * same number.
 */
#include "tests/support/mem_codepage.h"

#include <cstdint>

#include "platform/utf8.h"

namespace {

// Characters of bytes 0x80..0x9F; 0 where the page leaves the byte undefined.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

uint32_t CharacterOf(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const uint16_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

bool ByteOf(uint32_t codePoint, char& byte) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<char>(codePoint);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        // Code point 0x2122 stands at index 25, which gives byte 0x99. A zero entry matches
        // nothing, so 0x81 has no byte.
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string MemCodePage::AnsiToUtf8(const std::string& ansi) const {
    std::string utf8;
    for (const char c : ansi) AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(c)));
    return utf8;
}

bool MemCodePage::Utf8ToAnsi(const std::string& utf8, std::string& ansi) const {
    ansi.clear();
    uint32_t codePoint = 0;
    char byte = 0;
    // NextCodePoint moves the position on. The conversion is all or nothing: one character without
    // a byte empties the result.
    for (size_t at = 0; at < utf8.size();) {
        if (!NextCodePoint(utf8, at, codePoint) || !ByteOf(codePoint, byte)) {
            ansi.clear();
            return false;
        }
        ansi += byte;
    }
    return true;
}
