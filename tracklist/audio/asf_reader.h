#pragma once
#include <cstdint>

#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// The GUID that opens every ASF (WMA, WMV) file: its Header Object's.
extern const uint8_t kAsfHeaderGuid[16];

// A WMA (ASF) file: the File Properties Object's play duration less its
// preroll, and the tags of the Content Description and Extended Content
// Description Objects (see asf_tags.h). Reads the Header Object's children's
// headers and those three objects only.
AudioInfo ReadAsfInfo(ByteSource& source);
