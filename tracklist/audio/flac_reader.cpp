#include "tracklist/audio/flac_reader.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/flac_frames.h"
#include "tracklist/audio/vorbis_comment.h"

namespace {

constexpr int kMostBlocks = 128;
constexpr uint32_t kMostCommentBytes = 64 * 1024;
constexpr uint8_t kStreamInfo = 0;
constexpr uint8_t kInvalidType = 127;
constexpr uint8_t kLastBlock = 0x80;

// What the metadata blocks after "fLaC" tell.
struct FlacMetadata {
    bool HasStream = false;
    FlacStreamInfo Stream;
    TagTexts Texts;
    uint64_t End = 0;  // where the walk stopped: where the audio starts, in a whole file
};

// One block's body: STREAMINFO only as the first block, the one place the format puts it.
void ReadBlock(ByteSource& source, int index, uint8_t type, uint64_t body, uint32_t length, FlacMetadata& meta) {
    if (index == 0 && type == kStreamInfo) {
        const std::vector<uint8_t> bytes = ReadClamped(source, body, std::min(length, kFlacStreamInfoSize));
        meta.HasStream = ParseFlacStreamInfo(bytes.data(), bytes.size(), meta.Stream);
    } else if (type == kFlacVorbisComment) {
        const std::vector<uint8_t> bytes = ReadClamped(source, body, std::min(length, kMostCommentBytes));
        ReadVorbisComment(bytes.data(), bytes.size(), meta.Texts);
    }
}

// The blocks from `at` on, each skipped by its length, until the last one. A block of the invalid
// type 127, or one whose length runs past the file, ends the walk unread: what follows it is not
// metadata to be trusted.
FlacMetadata ReadMetadata(ByteSource& source, uint64_t at) {
    FlacMetadata meta;
    for (int n = 0; n < kMostBlocks; ++n) {
        const std::vector<uint8_t> header = ReadClamped(source, at, kFlacBlockHeaderSize);
        if (header.size() < kFlacBlockHeaderSize) break;
        const uint8_t type = header[0] & 0x7F;
        const uint32_t length = BigEndian(header.data() + 1, 3);
        const uint64_t body = at + kFlacBlockHeaderSize;
        if (type == kInvalidType || length > source.Size() - body) break;
        ReadBlock(source, n, type, body, length, meta);
        at = body + length;
        if (header[0] & kLastBlock) break;
    }
    meta.End = at;
    return meta;
}

}  // namespace

bool ParseFlacStreamInfo(const uint8_t* body, size_t size, FlacStreamInfo& info) {
    if (size < kFlacStreamInfoSize) return false;
    info.MaxBlockSize = BigEndian(body + 2, 2);
    info.SampleRate = BigEndian(body + 10, 3) >> 4;
    info.TotalSamples = uint64_t{body[13] & 0x0Fu} << 32 | BigEndian(body + 14, 4);
    return info.SampleRate > 0;
}

AudioInfo ReadFlacInfo(ByteSource& source, uint64_t start) {
    const FlacMetadata meta = ReadMetadata(source, start + 4);  // past "fLaC"
    AudioInfo info;
    info.Tags = meta.Texts;
    if (!meta.HasStream) return info;
    const FlacStreamInfo& stream = meta.Stream;
    const uint64_t samples =
        stream.TotalSamples > 0 ? stream.TotalSamples : FlacSamplesFromLastFrame(source, meta.End, stream);
    info.HasDuration = samples > 0;
    info.Seconds = static_cast<double>(samples) / stream.SampleRate;
    return info;
}
