#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// An Ogg file of Vorbis, Opus or FLAC: the granule position of the last page
// of its first logical stream that lies wholly in the file (header, segment
// table and segments) over the stream's rate (Opus: less its pre-skip, at
// 48 kHz), and the texts of the stream's Vorbis comment.
// A chained or multiplexed file is timed by its first logical stream, the
// one that opens the file: the length of the others is not added, and that
// stream's last page must lie in the last 64 KB, the only end read.
// Reads the first 64 KB (the headers) and the last 64 KB only.
AudioInfo ReadOggInfo(ByteSource& source);
