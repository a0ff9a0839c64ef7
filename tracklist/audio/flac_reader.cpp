#include "tracklist/audio/flac_reader.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/flac_frames.h"
#include "tracklist/audio/vorbis_comment.h"

namespace {

constexpr int kMostBlocks = 128;
constexpr uint32_t kMostCommentBytes = 64 * 1024;
constexpr uint8_t kStreamInfo = 0;
constexpr uint8_t kLastBlock = 0x80;

}  // namespace

bool ParseFlacStreamInfo(const uint8_t* body, size_t size, FlacStreamInfo& info) {
    if (size < kFlacStreamInfoSize) return false;
    info.MaxBlockSize = BigEndian(body + 2, 2);
    info.SampleRate = BigEndian(body + 10, 3) >> 4;
    info.TotalSamples = uint64_t{body[13] & 0x0Fu} << 32 | BigEndian(body + 14, 4);
    return info.SampleRate > 0;
}

AudioInfo ReadFlacInfo(ByteSource& source, uint64_t start) {
    AudioInfo info;
    FlacStreamInfo stream;
    bool hasStream = false;
    TagTexts texts;
    uint64_t at = start + 4;  // past "fLaC"
    for (int n = 0; n < kMostBlocks; ++n) {
        const std::vector<uint8_t> header = ReadClamped(source, at, kFlacBlockHeaderSize);
        if (header.size() < kFlacBlockHeaderSize) break;
        const uint8_t type = header[0] & 0x7F;
        const uint32_t length = BigEndian(header.data() + 1, 3);
        at += kFlacBlockHeaderSize;
        if (type == kStreamInfo) {
            const std::vector<uint8_t> body = ReadClamped(source, at, kFlacStreamInfoSize);
            hasStream = ParseFlacStreamInfo(body.data(), body.size(), stream);
        } else if (type == kFlacVorbisComment) {
            const std::vector<uint8_t> body = ReadClamped(source, at, std::min(length, kMostCommentBytes));
            ReadVorbisComment(body.data(), body.size(), texts);
        }
        at += length;
        if (header[0] & kLastBlock) break;
    }
    info.Title = texts.Title;
    info.Artist = texts.Artist;
    if (!hasStream) return info;
    const uint64_t samples =
        stream.TotalSamples > 0 ? stream.TotalSamples : FlacSamplesFromLastFrame(source, at, stream);
    info.HasDuration = samples > 0;
    info.Seconds = static_cast<double>(samples) / stream.SampleRate;
    return info;
}
