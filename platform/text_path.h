#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text and path helpers that know nothing of the program. Text is bytes (UTF-8
// where it names files): letter case means "a".."z" and "A".."Z" alone, and
// every other byte, each byte of a multi-byte character included, stays as it
// is. Paths are Windows paths, parted by backslashes; a helper that also takes
// "/" says so.

// Number texts.

// Decimal text of n, with a "0" in front when that text has one character.
std::string TwoDigits(int64_t n);
// Puts "0"s in front of text until it is width characters long.
void PadZeros(uint8_t width, std::string& text);
// Reads text of decimal digits alone, at least one and at most `most` of them,
// whose number fits 64 bits; false, value untouched, for any other text.
bool ReadDigits(std::string_view text, size_t most, uint64_t& value);

// Characters and letter case.

// "0".."9".
bool IsDigit(char c);
// "a".."z" and "A".."Z".
bool IsLetter(char c);
// Upper-cases "a".."z" only.
char UpcaseChar(char c);
// Lower-cases "A".."Z" only.
char DowncaseChar(char c);
// The text with "A".."Z" lower-cased.
std::string LowerCase(std::string text);
// Equal texts when "a".."z" and "A".."Z" count as the same.
bool SameNoCase(std::string_view a, std::string_view b);
// A hash and an equality of texts in which "a".."z" and "A".."Z" count as the
// same, for sets and maps of texts kept where they are (views), not folded copies.
struct NoCaseHash {
    size_t operator()(std::string_view text) const;
};
struct NoCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameNoCase(a, b); }
};
// True when the text ends in `end`, "a".."z" and "A".."Z" counting as the same.
bool EndsWithNoCase(std::string_view text, std::string_view end);
// The text before its first NUL: all of it that a C string carries.
std::string UpToNul(const std::string& text);

// Paths.

// The path up to and including its last backslash; empty when it has none.
std::string DirectoryOf(const std::string& path);
std::wstring DirectoryOf(const std::wstring& path);
// The part after the last backslash or "/"; the whole path when it has neither.
std::string FileNameOf(const std::string& path);
// Directory part of a full path, ending in a backslash; a final backslash of
// the path does not count, and "\" stands for a path with no other.
std::string ExeDirectory(const std::string& path);
// Upper-cases "a".."z" up to and including the last backslash.
void UpcaseDirectory(std::string& text);
// Deletes everything up to and including the last backslash.
void StripDirectory(std::string& text);
// Appends a backslash unless the text already ends in one.
void AddBackslash(std::string& text);
// dir and name joined by one backslash.
std::string JoinPath(std::string dir, const std::string& name);
// The longest folder, up to and including a backslash, that both the folder
// (ending in a backslash) and the path's folder begin with, letters compared in
// any case and spelt as the folder spells them; empty when they share none.
std::string SharedFolder(const std::string& folder, const std::string& path);
