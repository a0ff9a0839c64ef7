#include "tracklist/audio/mp3_frame.h"

namespace {

// Bit rates in kbit/s by bit-rate index; index 0 (free) and 15 (bad) are never looked up.
constexpr uint16_t kMpeg1Rates[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // layer III
};
constexpr uint16_t kMpeg2Rates[2][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // layers II and III
};
// Sample rates in Hz by version and sample-rate index (3 is reserved).
constexpr uint32_t kSampleRates[3][3] = {
    {44100, 48000, 32000},  // MPEG-1
    {22050, 24000, 16000},  // MPEG-2
    {11025, 12000, 8000},   // MPEG-2.5
};

struct RawFields {
    uint32_t versionBits, layerBits, bitrateIndex, sampleRateIndex;
};

RawFields FieldsOf(const uint8_t* bytes) {
    return {(bytes[1] >> 3) & 3u, (bytes[1] >> 1) & 3u, (bytes[2] >> 4) & 15u, (bytes[2] >> 2) & 3u};
}

// Sync, version, layer and sample rate: everything but the bit rate.
bool FrameShapeValid(const uint8_t* bytes, const RawFields& f) {
    return bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && f.versionBits != 1 && f.layerBits != 0 &&
           f.sampleRateIndex != 3;
}

MpegVersion VersionOf(uint32_t versionBits) {
    if (versionBits == 3) return MpegVersion::Mpeg1;
    return versionBits == 2 ? MpegVersion::Mpeg2 : MpegVersion::Mpeg25;
}

uint32_t KbitRate(MpegVersion version, uint8_t layer, uint32_t index) {
    if (version == MpegVersion::Mpeg1) return kMpeg1Rates[layer - 1][index];
    return kMpeg2Rates[layer == 1 ? 0 : 1][index];
}

// Bytes per frame for a bit rate: the frame's slots times the slot size.
uint32_t LengthAt(const FrameHeader& header, uint32_t bitrate, bool padded) {
    const uint32_t pad = padded ? 1 : 0;
    if (header.Layer == 1) return (12 * bitrate / header.SampleRate + pad) * 4;
    const bool halfFrame = header.Layer == 3 && header.Version != MpegVersion::Mpeg1;
    return (halfFrame ? 72 : 144) * bitrate / header.SampleRate + pad;
}

}  // namespace

bool ParseFrameHeader(const uint8_t* bytes, FrameHeader& header) {
    const RawFields f = FieldsOf(bytes);
    if (!FrameShapeValid(bytes, f) || f.bitrateIndex == 0 || f.bitrateIndex == 15) return false;
    header.Version = VersionOf(f.versionBits);
    header.Layer = static_cast<uint8_t>(4 - f.layerBits);
    header.Bitrate = KbitRate(header.Version, header.Layer, f.bitrateIndex) * 1000;
    header.SampleRate = kSampleRates[static_cast<int>(header.Version)][f.sampleRateIndex];
    header.Padded = (bytes[2] & 2) != 0;
    header.Mono = (bytes[3] >> 6) == 3;
    return true;
}

bool IsFreeFormatHeader(const uint8_t* bytes) {
    const RawFields f = FieldsOf(bytes);
    return FrameShapeValid(bytes, f) && f.bitrateIndex == 0;
}

bool SameStream(const FrameHeader& a, const FrameHeader& b) {
    return a.Version == b.Version && a.Layer == b.Layer && a.SampleRate == b.SampleRate;
}

uint32_t FrameLength(const FrameHeader& header) { return LengthAt(header, header.Bitrate, header.Padded); }

uint32_t SamplesPerFrame(const FrameHeader& header) {
    if (header.Layer == 1) return 384;
    if (header.Layer == 2 || header.Version == MpegVersion::Mpeg1) return 1152;
    return 576;
}

uint32_t XingOffset(const FrameHeader& header) {
    const bool mpeg1 = header.Version == MpegVersion::Mpeg1;
    const uint32_t sideInfo = mpeg1 ? (header.Mono ? 17 : 32) : (header.Mono ? 9 : 17);
    return kFrameHeaderSize + sideInfo;
}
