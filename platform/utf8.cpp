/*
 * Converts between UTF-8 and UTF-16, either strictly or with U+FFFD in place of what cannot be
 * read. NextCodePoint and NextUtf16CodePoint decode, each moving the caller's position forward,
 * and AppendUtf8 encodes. Utf8Of gives up at an unpaired surrogate where Utf8Shown replaces it;
 * raw UTF-16 bytes are first joined into units in their byte order and then go through Utf8Shown.
 */
#include "platform/utf8.h"

namespace {

struct Lead {
    // Continuation bytes that must follow the lead byte.
    size_t trailing;
    // The lead byte's own share of the code point, its highest bits.
    uint32_t bits;
    uint32_t least;  // smallest code point this length may carry
};

// Tells the length from the leading one bits. A continuation byte, 0xF8 and above, and plain ASCII
// match no case, so ASCII has to be handled before the call.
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

bool IsSurrogate(uint32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

// The code point of the UTF-16 units at `at`, a surrogate pair or one unit,
// moving `at` past them; an unpaired surrogate comes back as it is.
uint32_t NextUtf16CodePoint(const std::u16string& utf16, size_t& at) {
    const auto within = [](uint32_t unit, uint32_t least) { return unit >= least && unit <= least + 0x3FF; };
    const uint32_t unit = utf16[at++];
    // The end test stands before the read of the next unit. When no pair forms, only one unit is
    // passed, so the following one is looked at afresh.
    if (!within(unit, 0xD800) || at == utf16.size() || !within(utf16[at], 0xDC00)) return unit;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (utf16[at++] - 0xDC00);
}

}  // namespace

// The caller keeps `at` below text.size(); at the end, the string's terminating NUL would be read
// as a character.
bool NextCodePoint(const std::string& text, size_t& at, uint32_t& codePoint) {
    // char may be signed, so bytes above 127 are made unsigned before they are compared or masked.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x80) {
        codePoint = byte(at++);
        return true;
    }
    Lead lead{};
    // All trailing bytes must lie inside the text before the loop below reads them.
    if (!ReadLead(byte(at), lead) || text.size() - at <= lead.trailing) return false;
    uint32_t value = lead.bits;
    for (size_t i = 1; i <= lead.trailing; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        // Six bits join per byte: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3Fu);
    }
    // C0 80 gives 0, under its least of 0x80, and is refused. Four bytes can carry values past
    // 0x10FFFF, hence the upper bound.
    if (value < lead.least || value > 0x10FFFF || IsSurrogate(value)) return false;
    codePoint = value;
    at += lead.trailing + 1;
    return true;
}

// The code point is not checked: a surrogate would come out as three bytes that NextCodePoint
// refuses, so Utf8Of and Utf8Shown deal with those first.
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

bool HasHighByte(std::string_view text) {
    // Every byte read, none compared on its own, so that the compiler reads many at once.
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any > 127;
}

std::u16string Utf16Of(const std::string& utf8) {
    std::u16string out;
    // No sequence yields more units than it has bytes, so this room is enough.
    out.reserve(utf8.size());
    uint32_t codePoint = 0;
    for (size_t at = 0; at < utf8.size();) {
        if (!NextCodePoint(utf8, at, codePoint)) {
            codePoint = 0xFFFD;
            // NextCodePoint left `at` in place, so the loop must move it. One byte is skipped, not
            // the whole sequence: E2 82 followed by "A" gives two U+FFFD and then "A".
            ++at;
        }
        if (codePoint < 0x10000) {
            out += static_cast<char16_t>(codePoint);
        } else {
            out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        }
    }
    return out;
}

bool Utf8Of(const std::u16string& utf16, std::string& utf8) {
    utf8.clear();
    utf8.reserve(utf16.size());
    for (size_t at = 0; at < utf16.size();) {
        const uint32_t codePoint = NextUtf16CodePoint(utf16, at);
        // A valid pair has already become 0x10000 or more, so a surrogate here is an unpaired one.
        if (IsSurrogate(codePoint)) {
            utf8.clear();
            return false;
        }
        AppendUtf8(utf8, codePoint);
    }
    return true;
}

bool Utf16Mark(const uint8_t* bytes, size_t size, bool& bigEndian) {
    if (size < 2) return false;
    const bool big = bytes[0] == 0xFE && bytes[1] == 0xFF;
    if (!big && !(bytes[0] == 0xFF && bytes[1] == 0xFE)) return false;
    bigEndian = big;
    return true;
}

std::string Utf16BytesShown(const uint8_t* bytes, size_t size, bool bigEndian) {
    std::u16string units;
    units.reserve(size / 2);
    for (size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<char16_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i] | bytes[i + 1] << 8);
    if (size % 2 != 0) units += static_cast<char16_t>(0xFFFD);
    return Utf8Shown(units);
}

bool Utf16Text(const std::string& bytes, std::string& utf8) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    bool bigEndian = false;
    if (!Utf16Mark(data, bytes.size(), bigEndian)) return false;
    // The two mark bytes are left out, else they would show up as U+FEFF in the text.
    utf8 = Utf16BytesShown(data + 2, bytes.size() - 2, bigEndian);
    return true;
}

std::string Utf8Shown(const std::u16string& utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (size_t at = 0; at < utf16.size();) {
        const uint32_t codePoint = NextUtf16CodePoint(utf16, at);
        AppendUtf8(utf8, IsSurrogate(codePoint) ? 0xFFFD : codePoint);
    }
    return utf8;
}
