#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Decimal text of n, with a "0" in front when that text has one character.
std::string TwoDigits(int64_t n);
// Puts "0"s in front of text until it is width characters long.
void PadZeros(uint8_t width, std::string& text);
// Directory part of a full path, ending in a backslash.
std::string ExeDirectory(const std::string& path);
// Upper-cases "a".."z" up to and including the last backslash.
void UpcaseDirectory(std::string& text);
// Deletes everything up to and including the last backslash.
void StripDirectory(std::string& text);
// Appends a backslash unless the text already ends in one.
void AddBackslash(std::string& text);
// True when the last three characters, upper-cased, are "MP3".
bool IsMp3Name(const std::string& name);
// True when the text's last character is a hyphen (the played marker's end).
bool IsMarked(const std::string& text);
// Upper-cases "a".."z" only.
char UpcaseChar(char c);
// Equal texts when "a".."z" and "A".."Z" count as the same.
bool SameNoCase(std::string_view a, std::string_view b);

// " [mm:ss]" behind an entry's name.
std::string EntryDuration(uint64_t seconds);
void AppendDuration(std::string& text, uint64_t seconds);
// "count [hh:mm:ss]" for the list summary.
std::string ListSummary(int32_t count, uint64_t totalSeconds);
