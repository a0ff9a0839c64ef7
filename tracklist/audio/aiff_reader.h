#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// An AIFF or AIFF-C file: the `COMM` chunk's sample frames over its rate, the
// title and artist of its `NAME` and `AUTH` chunks, and the tags of an ID3v2
// chunk (ffmpeg writes one at the end), each field from the first chunk that
// holds it. Reads the chunks' headers and those chunks only.
AudioInfo ReadAiffInfo(ByteSource& source);
