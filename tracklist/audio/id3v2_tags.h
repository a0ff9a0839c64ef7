#pragma once
#include <cstdint>
#include <string>

#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/tag_texts.h"

// The ten-byte header of an ID3v2 tag.
struct Id3v2Header {
    uint8_t Major = 0;      // 2, 3 or 4 for the versions whose frames are read
    uint8_t Flags = 0;
    uint32_t BodySize = 0;  // the bytes after the header, footer excluded
    uint64_t TotalSize = 0; // header, body and footer
};

constexpr uint32_t kId3v2HeaderSize = 10;

// False unless the bytes start an ID3v2 tag with a well-formed size.
bool ParseId3v2Header(const uint8_t* bytes, Id3v2Header& header);

// Reads the text frames of the tag whose header is at offset (title, artist,
// album, album artist, genre, year, track) into those of `texts` still empty;
// a genre that refers to an ID3v1 number by it gives that genre's name.
// Reads the frame headers and those frames' bodies only, so a picture in the
// tag is skipped without being read; a tag unsynchronised as a whole
// (versions 2 and 3) is read up to a bound.
void ReadId3v2Texts(ByteSource& source, uint64_t offset, const Id3v2Header& header, TagTexts& texts);

// The ID3v2 tags at the start of a file, back to back, and their texts.
struct LeadingTags {
    uint64_t End = 0;          // where what they tag starts
    bool RunsPastEnd = false;  // a tag claims more bytes than the file holds
    TagTexts Texts;
};
LeadingTags ReadLeadingTags(ByteSource& source);
