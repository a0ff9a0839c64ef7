#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// A WAV file (RIFF, RF64 or BW64; PCM, WAVE_FORMAT_EXTENSIBLE or another
// format): its length by its format's rules (see WavSeconds), the size of an
// RF64 file's data and its sample count from its `ds64` chunk, and the tags of
// a `LIST/INFO` chunk (INAM, IART, IPRD, IGNR, ICRD, ITRK or IPRT) or an ID3v2
// chunk, each field from the first that holds it. Reads the
// chunks' headers and those chunks only (and, for MP3, what the MPEG reader
// reads of the `data` chunk); the data counts as far as the file holds it.
AudioInfo ReadWavInfo(ByteSource& source);
