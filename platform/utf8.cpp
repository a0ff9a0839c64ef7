#include "tracklist/utf8.h"

namespace {

struct Lead {
    size_t trailing;
    uint32_t bits;
    uint32_t least;  // smallest code point this length may carry
};

bool ReadLead(unsigned char byte, Lead& lead) {
    if ((byte & 0xE0) == 0xC0)
        lead = {1, byte & 0x1Fu, 0x80};
    else if ((byte & 0xF0) == 0xE0)
        lead = {2, byte & 0x0Fu, 0x800};
    else if ((byte & 0xF8) == 0xF0)
        lead = {3, byte & 0x07u, 0x10000};
    else
        return false;
    return true;
}

}  // namespace

bool NextCodePoint(const std::string& text, size_t& at, uint32_t& codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x80) {
        codePoint = byte(at++);
        return true;
    }
    Lead lead{};
    if (!ReadLead(byte(at), lead) || text.size() - at <= lead.trailing) return false;
    uint32_t value = lead.bits;
    for (size_t i = 1; i <= lead.trailing; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        value = (value << 6) | (byte(at + i) & 0x3Fu);
    }
    if (value < lead.least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    codePoint = value;
    at += lead.trailing + 1;
    return true;
}

void AppendUtf8(std::string& text, uint32_t codePoint) {
    const auto put = [&](uint32_t bits) { text += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

bool IsValidUtf8(const std::string& text) {
    uint32_t codePoint = 0;
    for (size_t at = 0; at < text.size();)
        if (!NextCodePoint(text, at, codePoint)) return false;
    return true;
}

bool HasHighByte(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 127) return true;
    return false;
}
