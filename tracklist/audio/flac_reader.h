#pragma once
#include <cstdint>

#include "tracklist/audio/audio_info.h"
#include "tracklist/audio/bytes_read.h"

// FLAC's STREAMINFO block: what the stream holds.
struct FlacStreamInfo {
    uint32_t MaxBlockSize = 0;
    uint32_t SampleRate = 0;
    uint64_t TotalSamples = 0;  // 0: not known to the encoder
};

constexpr uint32_t kFlacStreamInfoSize = 34;
constexpr uint32_t kFlacBlockHeaderSize = 4;
constexpr uint8_t kFlacVorbisComment = 4;

// False unless the body is a STREAMINFO of at least kFlacStreamInfoSize bytes with a sample rate.
bool ParseFlacStreamInfo(const uint8_t* body, size_t size, FlacStreamInfo& info);

// A native FLAC file whose "fLaC" marker is at `start` (past any ID3v2 tags):
// the total samples of the STREAMINFO that is its first metadata block over its
// rate (none there: no length), and the Vorbis comment's texts.
// Reads the metadata blocks' headers and those two blocks only (and, for a
// total of 0, the last 64 KB: see FlacSamplesFromLastFrame).
AudioInfo ReadFlacInfo(ByteSource& source, uint64_t start);
