#pragma once
#include <cstdint>

#include "tracklist/audio/flac_reader.h"

// The samples of a stream whose STREAMINFO gives no total: where its last
// frame starts, by the frame or sample number its header carries, plus that
// frame's block size. The last frame is the last header in the final 64 KB
// (after `audioStart`) whose fields are valid and whose CRC-8 matches. 0 when
// there is none.
uint64_t FlacSamplesFromLastFrame(ByteSource& source, uint64_t audioStart, const FlacStreamInfo& stream);
