#pragma once
#include <cstddef>
#include <cstdint>

#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// True when the bytes (at least 2) start an ADTS frame: the 12-bit sync and layer 0.
bool IsAdtsSync(const uint8_t* bytes);

// An ADTS AAC stream from `start` (past any ID3v2 tags) to the file's end.
// Its headers hold no length: the stream is timed at the rate of its frames in
// its first 64 KB, as other players time it, and the result is Estimated
// unless those frames are the whole stream.
AudioInfo ReadAdtsInfo(ByteSource& source, uint64_t start);
