#pragma once
#include <cstdint>

#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/id3v2_tags.h"

// The tags at the end of an MP3 file: an ID3v1 tag in the last 128 bytes and
// an APEv2 tag at the very end or just before the ID3v1 tag.
struct EndTags {
    uint64_t AudioEnd = 0;  // where the audio stops: the start of the first of these tags
    TagTexts Id3v1;         // its texts, UTF-8; the genre by the name of its number
};

// Reads the last 160 bytes only. `audioStart` is where the leading tags end;
// no end tag reaches before it.
EndTags ReadEndTags(ByteSource& source, uint64_t audioStart);
