#include "tracklist/audio/wav_reader.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/iff_chunks.h"

namespace {

constexpr uint64_t kRiffHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr uint32_t kUnsetSize = 0xFFFFFFFFu;  // RF64: the size is in `ds64`
constexpr uint32_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
constexpr int kMostInfoItems = 64;

struct Format {
    uint32_t tag = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint32_t blockAlign = 0;
};

Format ReadFormat(ByteSource& source, const IffChunk& chunk) {
    const std::vector<uint8_t> body = ReadClamped(source, chunk.body, 14);
    if (body.size() < 14) return {};
    return {LittleEndian16(body.data()), LittleEndian32(body.data() + 4), LittleEndian32(body.data() + 8),
            LittleEndian16(body.data() + 12)};
}

// Bytes a second: whole sample frames for PCM, else the rate the header declares.
double BytesPerSecond(const Format& f) {
    const bool pcm = f.tag == kPcm || f.tag == kFloat || f.tag == kALaw || f.tag == kMuLaw || f.tag == kExtensible;
    return pcm ? static_cast<double>(f.blockAlign) * f.rate : f.byteRate;
}

void ReadInfoList(ByteSource& source, const IffChunk& list, TagTexts& texts) {
    const std::vector<uint8_t> type = ReadClamped(source, list.body, 4);
    if (type.size() < 4 || std::memcmp(type.data(), "INFO", 4) != 0) return;
    const uint64_t end = list.body + list.size;
    int items = 0;
    EachIffChunk(source, list.body + 4, false, [&](const IffChunk& item) {
        if (item.body > end || ++items > kMostInfoItems) return false;
        if (item.Is("INAM") && texts.Title.empty()) texts.Title = IffChunkText(source, item);
        if (item.Is("IART") && texts.Artist.empty()) texts.Artist = IffChunkText(source, item);
        return true;
    });
}

}  // namespace

AudioInfo ReadWavInfo(ByteSource& source) {
    AudioInfo info;
    Format format;
    uint64_t dataSize64 = 0, dataSize = 0;
    bool hasData = false;
    TagTexts texts;
    EachIffChunk(source, kRiffHeaderSize, false, [&](IffChunk& chunk) {
        if (chunk.Is("ds64")) {
            const std::vector<uint8_t> body = ReadClamped(source, chunk.body, 16);
            if (body.size() == 16) dataSize64 = LittleEndian64(body.data() + 8);
        } else if (chunk.Is("fmt ")) {
            format = ReadFormat(source, chunk);
        } else if (chunk.Is("data")) {
            if (chunk.size == kUnsetSize && dataSize64 > 0) chunk.size = dataSize64;
            dataSize = std::min(chunk.size, source.Size() - chunk.body);
            hasData = true;
        } else if (chunk.Is("LIST")) {
            ReadInfoList(source, chunk, texts);
        } else if (chunk.Is("id3 ") || chunk.Is("ID3 ")) {
            ReadId3Chunk(source, chunk, texts);
        }
        return true;
    });
    info.Title = texts.Title;
    info.Artist = texts.Artist;
    const double perSecond = BytesPerSecond(format);
    if (!hasData || !(perSecond > 0)) return info;
    info.HasDuration = true;
    info.Seconds = static_cast<double>(dataSize) / perSecond;
    return info;
}
