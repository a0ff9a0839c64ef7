#pragma once
#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// An MPEG audio file (MP3, MP2, MP1): its playing time from its first frame
// (and its Xing/Info or VBRI header, or without one the frames of its first
// 64 KB), its tags' texts from its ID3v2 tags, each missing there from its ID3v1 tag.
// Reads the leading ID3v2 tags, the first 64 KB of audio at most and the last
// 160 bytes only: never the whole file, never past its end.
AudioInfo ReadMp3Info(ByteSource& source);
