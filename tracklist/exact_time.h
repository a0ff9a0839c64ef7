#pragma once
#include <cstdint>
#include <string>

#include "platform/filesystem.h"
#include "tracklist/mp3_info.h"

// "Exact times": playing times read from the files themselves by the MP3 reader
// instead of estimated from their sizes.

// Whole seconds of a playing time: the nearest, an exact half to the even
// neighbour (the search's rule for estimates). Nothing below 0.
uint64_t RoundedSeconds(double seconds);

// What the reader finds in the file the path names: its leading tags, its
// first frame and its last bytes only. No duration and no tags when the file
// cannot be opened.
Mp3Info ReadFileInfo(FileSystem& files, const std::string& path);

// The seconds of the file that the list shows with Exact times: the reader's,
// rounded, or `estimate` when it found no duration.
uint64_t ExactSeconds(const Mp3Info& info, uint64_t estimate);
