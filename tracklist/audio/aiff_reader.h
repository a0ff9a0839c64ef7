#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// An AIFF or AIFF-C file: the `COMM` chunk's sample frames over its rate, and
// the title and artist of its `NAME` and `AUTH` chunks or of an ID3v2 chunk
// (ffmpeg writes one at the end). Reads the chunks' headers and those chunks only.
AudioInfo ReadAiffInfo(ByteSource& source);
