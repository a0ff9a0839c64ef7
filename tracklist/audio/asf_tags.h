#pragma once
#include <cstdint>

#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/tag_texts.h"

// The GUIDs of the two ASF header objects that hold tags.
extern const uint8_t kAsfContentDescriptionGuid[16];
extern const uint8_t kAsfExtendedContentGuid[16];

// The Content Description Object at `at`, of `size` bytes: its first two
// strings, the title and the author (the artist), into the fields still empty.
void ReadAsfContentDescription(ByteSource& source, uint64_t at, uint64_t size, TagTexts& tags);

// The Extended Content Description Object at `at`, of `size` bytes (its first
// 64 KB): the descriptors WM/AlbumTitle, WM/AlbumArtist, WM/Genre, WM/Year (or
// ffmpeg's "date") and WM/TrackNumber, as text or, the track number, as a
// number, into the fields still empty.
void ReadAsfExtendedContent(ByteSource& source, uint64_t at, uint64_t size, TagTexts& tags);
