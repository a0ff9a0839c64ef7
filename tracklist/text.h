#pragma once
#include <cstdint>
#include <string>

// True when the last three characters, upper-cased, are "MP3".
bool IsMp3Name(const std::string& name);
// The files a search, a drop or a play list takes: MP3 files, and with "All
// audio" every file the player plays (IsAudioName) besides.
bool IsListedName(const std::string& name, bool allAudio);
// True when the text's last character is a hyphen (the played marker's end).
bool IsMarked(const std::string& text);

// "mm:ss" between the two marks: minutes, however many, and seconds.
std::string MinutesAndSeconds(int64_t seconds, char open, char close);
// " [mm:ss]" behind an entry's name.
std::string EntryDuration(uint64_t seconds);
void AppendDuration(std::string& text, uint64_t seconds);
// "count [hh:mm:ss]" for the list summary.
std::string ListSummary(int32_t count, uint64_t totalSeconds);
