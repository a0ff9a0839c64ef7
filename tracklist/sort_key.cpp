/*
 * Builds the byte strings by which texts are compared. SortKeys first tries one code-page key per
 * text and, at the first text that does not fit, remakes all of them with WideKey, because keys of
 * the two forms cannot be compared with each other.
 */
#include "tracklist/sort_key.h"

#include "platform/utf8.h"

namespace {

void AppendUnit(std::string& key, unsigned char kind, uint32_t value) {
    key += static_cast<char>(kind);
    key += static_cast<char>((value >> 8) & 0xFF);
    key += static_cast<char>(value & 0xFF);
}

// "A" gives 0, 0, 0x41; U+4E2D, where the page lacks it, gives 1, 0x4E, 0x2D.
std::string WideKey(const std::string& text, const CodePage& cp) {
    std::string key, ansi, character;
    key.reserve(text.size() * 3);
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        uint32_t codePoint = 0;
        if (!NextCodePoint(text, at, codePoint)) {
            AppendUnit(key, 2, static_cast<unsigned char>(text[at++]));
            continue;
        }
        character.assign(text, start, at - start);
        if (cp.Utf8ToAnsi(character, ansi)) {
            for (const char byte : ansi) AppendUnit(key, 0, static_cast<unsigned char>(byte));
            continue;
        }
        for (const char16_t unit : Utf16Of(character)) AppendUnit(key, 1, unit);
    }
    return key;
}

}  // namespace

SortKeyList SortKeys(const std::string* texts, int32_t count, const CodePage& cp) {
    SortKeyList list;
    list.texts = texts;
    for (int32_t i = 0; i < count; ++i) {
        // Plain ASCII is the same in every code page, and most names are.
        if (!HasHighByte(texts[i])) continue;
        // A list of plain ASCII never gets this far, so it costs no key storage.
        if (list.made.empty()) list.made.resize(static_cast<size_t>(count));
        if (cp.Utf8ToAnsi(texts[i], list.made[i])) continue;
        // A text of more than the page: every key made of three bytes a character.
        for (int32_t k = 0; k < count; ++k) list.made[k] = WideKey(texts[k], cp);
        break;
    }
    return list;
}
