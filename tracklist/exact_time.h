#pragma once
#include <cstdint>
#include <string>

#include "platform/filesystem.h"
#include "tracklist/audio/audio_info.h"

// Playing times read from the files themselves by the audio readers: always
// for every format but MP3, and for MP3 with "Exact times", instead of the
// estimate from its size.

// Whole seconds of a playing time: the nearest, an exact half to the even
// neighbour (the search's rule for estimates). Nothing below 0.
uint64_t RoundedSeconds(double seconds);

// True when the list takes the file's time from its reader: a file that is
// not MP3 always, an MP3 file with Exact times.
bool TimedByReader(const std::string& path, bool exactTimes);

// What the reader of its format finds in the file the path names: its first
// and last bytes only. No duration and no tags when the file cannot be opened.
AudioInfo ReadFileInfo(FileSystem& files, const std::string& path);

// The seconds the list shows for a file its reader read: the reader's,
// rounded; when it found none, `estimate` for an MP3 file and 0 for another.
uint64_t ShownSeconds(const AudioInfo& info, const std::string& path, uint64_t estimate);

// True for a file the list shows with 0 seconds because its reader found no
// length: one that is not MP3 (an MP3 file keeps its estimate).
bool Untimed(const AudioInfo& info, const std::string& path);
