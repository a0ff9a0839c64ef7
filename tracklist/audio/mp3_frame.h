#pragma once
#include <cstdint>

// One MPEG audio frame header (MPEG-1, 2 and 2.5, layers I to III), decoded
// from its four bytes.
enum class MpegVersion : uint8_t { Mpeg1, Mpeg2, Mpeg25 };

struct FrameHeader {
    MpegVersion Version = MpegVersion::Mpeg1;
    uint8_t Layer = 0;          // 1, 2 or 3
    uint32_t Bitrate = 0;       // bits per second
    uint32_t SampleRate = 0;    // Hz
    bool Padded = false;
    bool Mono = false;
};

// False unless the bytes hold the sync, a known version and layer, a bit
// rate other than free (0) or bad (15) and a known sample rate.
bool ParseFrameHeader(const uint8_t* bytes, FrameHeader& header);
// True when the bytes hold a header of a free-format stream (bit-rate index 0)
// that is otherwise valid.
bool IsFreeFormatHeader(const uint8_t* bytes);
// Whether another header may belong to the same stream as this one.
bool SameStream(const FrameHeader& a, const FrameHeader& b);

uint32_t FrameLength(const FrameHeader& header);
uint32_t SamplesPerFrame(const FrameHeader& header);
// Where a Xing or Info header sits: after the four header bytes and the side information.
uint32_t XingOffset(const FrameHeader& header);

constexpr uint32_t kFrameHeaderSize = 4;
