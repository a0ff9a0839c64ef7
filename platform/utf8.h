#pragma once
#include <cstdint>
#include <string>

// Reads the code point starting at byte `at` and moves `at` past it. False,
// with `at` unchanged, for a malformed, overlong or surrogate sequence.
bool NextCodePoint(const std::string& text, size_t& at, uint32_t& codePoint);
void AppendUtf8(std::string& text, uint32_t codePoint);
bool IsValidUtf8(const std::string& text);
// True when some byte is above 127, i.e. the text is not plain ASCII.
bool HasHighByte(const std::string& text);
