/*
 * Converts tag bytes from Latin-1, UTF-16 or UTF-8 into UTF-8, ending each text at its first NUL
 * or at the given size. Id3TextToUtf8 picks the decoder by a frame's first byte, while a reader
 * that knows its encoding calls one directly, as the Vorbis comment reader does with CleanUtf8.
 */
#include "tracklist/audio/tag_text_decode.h"

#include "platform/utf8.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

std::string Utf16WithMarkToUtf8(const uint8_t* bytes, size_t size) {
    bool bigEndian = false;  // with no mark, the order most writers use
    const size_t mark = Utf16Mark(bytes, size, bigEndian) ? 2 : 0;
    return Utf16ToUtf8(bytes + mark, size - mark, bigEndian);
}

// The bytes of the text's whole UTF-16 units before its first NUL.
size_t Utf16TextSize(const uint8_t* bytes, size_t size) {
    // Goes by whole units, so the zero byte inside one, as in 41 00 for "A", ends nothing. An odd
    // last byte is left out: 5 bytes without a NUL give 4.
    size_t n = 0;
    while (n + 1 < size && (bytes[n] != 0 || bytes[n + 1] != 0)) n += 2;
    return n;
}

}  // namespace

std::string Utf16ToUtf8(const uint8_t* bytes, size_t size, bool bigEndian) {
    return Utf16BytesShown(bytes, Utf16TextSize(bytes, size), bigEndian);
}

std::string CleanUtf8(const uint8_t* bytes, size_t size) {
    std::string raw;
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) raw += static_cast<char>(bytes[i]);
    std::string text;
    uint32_t code = 0;
    for (size_t at = 0; at < raw.size();) {
        if (NextCodePoint(raw, at, code)) {
            AppendUtf8(text, code);
        } else {
            AppendUtf8(text, kReplacement);
            // One byte on after a failure, so that the loop moves forward and decoding resumes at
            // the very next byte.
            ++at;
        }
    }
    return text;
}

std::string Latin1ToUtf8(const uint8_t* bytes, size_t size) {
    std::string text;
    // A Latin-1 byte is its own code point: E9 becomes C3 A9.
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) AppendUtf8(text, bytes[i]);
    return text;
}

std::string Id3TextToUtf8(const uint8_t* body, size_t size) {
    if (size == 0) return {};
    switch (body[0]) {
        case 0: return Latin1ToUtf8(body + 1, size - 1);
        case 1: return Utf16WithMarkToUtf8(body + 1, size - 1);
        case 2: return Utf16ToUtf8(body + 1, size - 1, true);
        case 3: return CleanUtf8(body + 1, size - 1);
        default: return {};
    }
}

void TrimPadding(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
}
