#pragma once
#include <cstdint>

#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/mp3_frame.h"

struct FirstFrame {
    bool Found = false;
    uint64_t Offset = 0;
    FrameHeader Header;
};

// The first frame header in the audio [start, end) whose frame is followed by
// another header of the same stream, or ends exactly at `end`. Looks only at
// the first kFrameScanWindow bytes; a stream that opens with a free-format
// frame has no first frame here.
FirstFrame FindFirstFrame(ByteSource& source, uint64_t start, uint64_t end);

constexpr uint64_t kFrameScanWindow = 64 * 1024;
