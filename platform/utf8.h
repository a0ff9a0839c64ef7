#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads the code point starting at byte `at` and moves `at` past it. False,
// with `at` unchanged, for a malformed, overlong or surrogate sequence.
bool NextCodePoint(const std::string& text, size_t& at, uint32_t& codePoint);
void AppendUtf8(std::string& text, uint32_t codePoint);
bool IsValidUtf8(const std::string& text);
// True when some byte is above 127, i.e. the text is not plain ASCII.
bool HasHighByte(std::string_view text);

// UTF-16 as the system's wide calls take it. A byte that is no part of a valid
// sequence becomes U+FFFD, so that no text is ever cut short.
std::u16string Utf16Of(const std::string& utf8);
// The UTF-8 form of UTF-16 text; false, with utf8 empty, when the text holds an
// unpaired surrogate, which has no UTF-8 form.
bool Utf8Of(const std::u16string& utf16, std::string& utf8);
// The UTF-8 form of any UTF-16 text, an unpaired surrogate shown as U+FFFD.
std::string Utf8Shown(const std::u16string& utf16);
// Whether the bytes begin with a UTF-16 byte order mark, FF FE (little-endian)
// or FE FF (big-endian, bigEndian set); with none, bigEndian stays as it was.
bool Utf16Mark(const uint8_t* bytes, size_t size, bool& bigEndian);
// The UTF-8 text of bytes in UTF-16 of that byte order, an unpaired surrogate
// or an odd last byte shown as U+FFFD.
std::string Utf16BytesShown(const uint8_t* bytes, size_t size, bool bigEndian);
// The UTF-8 text of bytes in UTF-16 that begin with their byte order mark,
// shown as Utf16BytesShown shows them; false when the bytes begin with no mark.
bool Utf16Text(const std::string& bytes, std::string& utf8);
