#pragma once
#include <cstdint>

#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// The GUID that opens every ASF (WMA, WMV) file: its Header Object's.
extern const uint8_t kAsfHeaderGuid[16];

// A WMA (ASF) file: the File Properties Object's play duration less its
// preroll, and the Content Description Object's title and author. Reads the
// Header Object's children's headers and those two objects only.
AudioInfo ReadAsfInfo(ByteSource& source);
