#include "tracklist/audio/tag_text_decode.h"

#include "platform/utf8.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

std::string Utf16WithMarkToUtf8(const uint8_t* bytes, size_t size) {
    if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return Utf16ToUtf8(bytes + 2, size - 2, true);
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return Utf16ToUtf8(bytes + 2, size - 2, false);
    return Utf16ToUtf8(bytes, size, false);  // no mark: the order most writers use
}

}  // namespace

std::string Utf16ToUtf8(const uint8_t* bytes, size_t size, bool bigEndian) {
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(bigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
        if (unit == 0) break;
        units += unit;
    }
    return Utf8Shown(units);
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
            ++at;
        }
    }
    return text;
}

std::string Latin1ToUtf8(const uint8_t* bytes, size_t size) {
    std::string text;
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
