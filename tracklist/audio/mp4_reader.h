#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// An MP4 file (M4A, M4B, MP4: AAC, ALAC): the first audio track's `mdhd`
// duration over its timescale, less what its edit list trims (the encoder's
// priming and padding), and the tags of its `ilst` (see ReadMp4Tags).
// Walks the boxes by their headers, `moov` before or after `mdat`, with
// 32- and 64-bit sizes; never reads `mdat`.
AudioInfo ReadMp4Info(ByteSource& source);
