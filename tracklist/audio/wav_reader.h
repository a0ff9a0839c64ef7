#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// A WAV file (RIFF, RF64 or BW64; PCM, WAVE_FORMAT_EXTENSIBLE or another
// format): the `data` chunk's bytes over the bytes a second of `fmt ` (block
// align times rate for PCM), the size of an RF64 file's data from its `ds64`
// chunk, and the title and artist of a `LIST/INFO` chunk (INAM, IART) or an
// ID3v2 chunk. Reads the chunks' headers and those chunks only; the data
// counts as far as the file holds it.
AudioInfo ReadWavInfo(ByteSource& source);
