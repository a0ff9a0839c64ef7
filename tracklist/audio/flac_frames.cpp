#include "tracklist/audio/flac_frames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint64_t kTailBytes = 64 * 1024;
constexpr size_t kLongestHeader = 16;  // 4 fixed bytes, a 7-byte number, 2 + 2 extra bytes, CRC-8

uint8_t Crc8(const uint8_t* bytes, size_t size) {
    uint8_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint8_t>(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

// The number coded as UTF-8 codes characters (up to 36 bits in 7 bytes) at bytes[at]; false when it is
// not well formed.
bool CodedNumber(const uint8_t* bytes, size_t size, size_t& at, uint64_t& value) {
    const uint8_t first = bytes[at];
    int ones = 0;
    while (ones < 8 && (first & (0x80 >> ones))) ++ones;
    if (ones == 1 || ones == 8) return false;  // a continuation byte, or 0xFF
    const size_t following = ones == 0 ? 0 : static_cast<size_t>(ones - 1);
    if (size - at < following + 1) return false;
    value = first & (0xFF >> (ones + 1));
    for (size_t i = 1; i <= following; ++i) {
        const uint8_t next = bytes[at + i];
        if ((next & 0xC0) != 0x80) return false;
        value = value << 6 | (next & 0x3F);
    }
    at += following + 1;
    return true;
}

struct FrameStart {
    bool variable = false;  // the number is the first sample's, not the frame's
    uint64_t number = 0;
    uint32_t blockSize = 0;
};

uint32_t BlockSizeOf(uint8_t code, const uint8_t* extra) {
    if (code == 1) return 192;
    if (code >= 2 && code <= 5) return 576u << (code - 2);
    if (code == 6) return extra[0] + 1u;
    if (code == 7) return BigEndian(extra, 2) + 1;
    return 256u << (code - 8);
}

// A frame header at bytes[0] (with `size` bytes after it in the window) whose fields are valid and CRC-8 matches.
bool ParseFrameStart(const uint8_t* bytes, size_t size, FrameStart& frame) {
    if (size < 6 || bytes[0] != 0xFF || (bytes[1] & 0xFE) != 0xF8) return false;
    const uint8_t blockCode = bytes[2] >> 4, rateCode = bytes[2] & 0x0F;
    const uint8_t channels = bytes[3] >> 4, sampleSize = (bytes[3] >> 1) & 7;
    if (blockCode == 0 || rateCode == 15 || channels > 10 || sampleSize == 3 || (bytes[3] & 1)) return false;
    size_t at = 4;
    if (!CodedNumber(bytes, size, at, frame.number)) return false;
    const size_t extraBlock = blockCode == 6 ? 1 : blockCode == 7 ? 2 : 0;
    const size_t extraRate = rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0;
    if (size - at < extraBlock + extraRate + 1) return false;
    frame.blockSize = BlockSizeOf(blockCode, bytes + at);
    at += extraBlock + extraRate;
    frame.variable = (bytes[1] & 1) != 0;
    return Crc8(bytes, at) == bytes[at];
}

}  // namespace

uint64_t FlacSamplesFromLastFrame(ByteSource& source, uint64_t audioStart, const FlacStreamInfo& stream) {
    const uint64_t size = source.Size();
    if (size <= audioStart) return 0;
    const uint64_t tailStart = size - std::min(kTailBytes, size - audioStart);
    const std::vector<uint8_t> tail = ReadClamped(source, tailStart, static_cast<size_t>(size - tailStart));
    for (size_t at = tail.size(); at-- > 0;) {
        FrameStart frame;
        if (!ParseFrameStart(tail.data() + at, std::min(tail.size() - at, kLongestHeader), frame)) continue;
        const uint64_t first = frame.variable ? frame.number : frame.number * stream.MaxBlockSize;
        return first + frame.blockSize;
    }
    return 0;
}
