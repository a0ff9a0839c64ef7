#pragma once
#include <string>

#include "tracklist/byte_source.h"

// What an MP3 file tells of itself: its playing time, from its first frame,
// and its title and artist, from its tags.
struct Mp3Info {
    bool HasDuration = false;  // false: no audio stream this reader can time
    double Seconds = 0;
    std::string Title, Artist;  // UTF-8; ID3v2 first, else ID3v1
};

// Reads the leading ID3v2 tags, the first frame and the last 160 bytes only:
// never the whole file, never past its end.
Mp3Info ReadMp3Info(ByteSource& source);
