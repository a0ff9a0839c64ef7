/*
 * Walks from frame header to frame header through the start of the stream, adding up samples and
 * bytes, then scales that time to the stream's full size. The walk ends at a header that does not
 * parse, a change of rate or a frame cut off by the buffer.
 */
#include "tracklist/audio/adts_reader.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint64_t kScanBytes = 64 * 1024;
constexpr size_t kAdtsHeaderSize = 7;
constexpr uint32_t kSamplesPerBlock = 1024;
constexpr uint32_t kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};

struct AdtsFrame {
    uint32_t rate = 0;
    uint32_t length = 0;   // bytes, header included
    uint32_t samples = 0;
};

bool ParseAdtsFrame(const uint8_t* bytes, AdtsFrame& frame) {
    if (!IsAdtsSync(bytes)) return false;
    const uint32_t rateIndex = (bytes[2] >> 2) & 0x0F;
    if (rateIndex >= 13) return false;
    frame.rate = kRates[rateIndex];
    // Thirteen bits over three bytes: 0x2E in byte 4 and 0x7F in byte 5 give 368 + 3 = 371.
    frame.length = (uint32_t{bytes[3] & 3u} << 11) | (uint32_t{bytes[4]} << 3) | (bytes[5] >> 5);
    frame.samples = ((bytes[6] & 3u) + 1) * kSamplesPerBlock;
    // A length of 0 would keep the walk in place for ever.
    return frame.length >= kAdtsHeaderSize;
}

}  // namespace

// The mask leaves out the version and checksum bits, so both F1 and F9 match.
bool IsAdtsSync(const uint8_t* bytes) { return bytes[0] == 0xFF && (bytes[1] & 0xF6) == 0xF0; }

AudioInfo ReadAdtsInfo(ByteSource& source, uint64_t start) {
    AudioInfo info;
    const uint64_t size = source.Size();
    if (start >= size) return info;
    const std::vector<uint8_t> head =
        ReadClamped(source, start, static_cast<size_t>(std::min(kScanBytes, size - start)));
    uint64_t samples = 0;
    size_t at = 0;
    uint32_t rate = 0;
    AdtsFrame frame;
    while (head.size() - at >= kAdtsHeaderSize && ParseAdtsFrame(head.data() + at, frame) &&
           (rate == 0 || frame.rate == rate) && frame.length <= head.size() - at) {
        rate = frame.rate;
        samples += frame.samples;
        at += frame.length;
    }
    // Without a frame, rate and at are 0 and would be divisors below.
    if (at == 0) return info;
    const uint64_t streamBytes = size - start;
    info.HasDuration = true;
    info.Estimated = at < streamBytes;
    info.Seconds = static_cast<double>(samples) / rate * (static_cast<double>(streamBytes) / at);
    return info;
}
