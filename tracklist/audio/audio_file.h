#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// The one entry point of the audio readers: the format is told by the file's
// own first bytes, its name only a hint where they tell nothing.
enum class AudioFormat { Unknown, Id3Tagged, Mpeg, Adts, Flac, Ogg, Mp4, Wav, Aiff, Asf };

// What the first bytes of a file (`size` of them, any number) show. Id3Tagged:
// an ID3v2 tag, behind which the format is to be looked for. Bytes that show
// nothing give Mpeg for a name ending in MP3, MP2 or MP1 (a stream that opens
// with other bytes, which the MPEG reader skips), else Unknown.
AudioFormat GuessAudioFormat(const uint8_t* bytes, size_t size, const std::string& name);

// The playing time and tags of the file, read by its format's reader;
// no duration for a file of no known format. Never reads the whole file nor
// past its end.
AudioInfo ReadAudioInfo(ByteSource& source, const std::string& name);

// A name ending in one of the extensions of the files the player plays, in any
// letter case: .mp3 .mp2 .mp1 .flac .ogg .oga .opus .m4a .m4b .mp4 .aac .wav
// .aif .aiff .aifc .wma.
bool IsAudioName(const std::string& name);
