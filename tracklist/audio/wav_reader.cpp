/*
 * Walks the file's chunks once, in file order, and gathers sizes, rates and tag texts as they
 * come. The duration is worked out after the walk, so `fmt `, `fact` and `data` may stand in any
 * order among themselves. `ds64` has to come before `fact` and `data`, which take their 64-bit
 * values from it when met. All tag chunks fill the same TagTexts, where the earlier text stays.
 */
#include "tracklist/audio/wav_reader.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/iff_chunks.h"
#include "tracklist/audio/wav_length.h"

namespace {

constexpr uint64_t kRiffHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr uint32_t kUnsetSize = 0xFFFFFFFFu;  // RF64: the size or count is in `ds64`
constexpr uint32_t kExtensible = 0xFFFE;
constexpr size_t kFormatSize = 14;      // `fmt ` through the block align
constexpr size_t kExtensibleSize = 26;  // WAVE_FORMAT_EXTENSIBLE's through its subformat's tag
constexpr int kMostInfoItems = 64;

// The LIST/INFO items read, and the field each fills; the track number may come as ITRK or IPRT.
struct InfoItem {
    const char* id;
    TagField field;
};

const InfoItem kInfoItems[] = {
    {"INAM", TagField::Title},
    {"IART", TagField::Artist},
    {"IPRD", TagField::Album},
    {"IGNR", TagField::Genre},
    {"ICRD", TagField::Year},
    {"ITRK", TagField::Track},
    {"IPRT", TagField::Track},
};

// What an RF64 file's `ds64` chunk gives that does not fit in 32 bits.
struct Ds64 {
    uint64_t dataSize = 0;
    uint64_t sampleCount = 0;
};

Ds64 ReadDs64(ByteSource& source, const IffChunk& chunk) {
    const std::vector<uint8_t> body = ReadClamped(source, chunk.body, 24);  // RIFF size, data size, sample count
    Ds64 ds64;
    // Each number is taken only if its bytes were read: a body that ends after 16 bytes gives the
    // data size and leaves the sample count 0.
    if (body.size() >= 16) ds64.dataSize = LittleEndian64(body.data() + 8);
    if (body.size() >= 24) ds64.sampleCount = LittleEndian64(body.data() + 16);
    return ds64;
}

void ReadFormat(ByteSource& source, const IffChunk& chunk, WavLength& wav) {
    const std::vector<uint8_t> body = ReadClamped(source, chunk.body, kExtensibleSize);
    // With too few bytes `wav` is left untouched; if its numbers are still 0, WavSeconds finds no
    // rate to divide by and reports no duration.
    if (body.size() < kFormatSize) return;
    wav.Tag = LittleEndian16(body.data());
    wav.Rate = LittleEndian32(body.data() + 4);
    wav.ByteRate = LittleEndian32(body.data() + 8);
    wav.BlockAlign = LittleEndian16(body.data() + 12);
    // The read asks for 26 bytes whatever the chunk's size, so the size test keeps bytes of the
    // next chunk from passing for a subformat; the other test covers the end of the file.
    if (wav.Tag == kExtensible && chunk.size >= kExtensibleSize && body.size() == kExtensibleSize)
        wav.Tag = LittleEndian16(body.data() + 24);  // the subformat GUID opens with the format's tag
}

uint64_t ReadFactSamples(ByteSource& source, const IffChunk& chunk, const Ds64& ds64) {
    const std::vector<uint8_t> body = ReadClamped(source, chunk.body, 4);
    if (body.size() < 4) return 0;
    const uint32_t count = LittleEndian32(body.data());
    // Without a `ds64` chunk an unset count becomes 0, which WavSeconds takes as no count.
    return count == kUnsetSize ? ds64.sampleCount : count;
}

void ReadInfoList(ByteSource& source, const IffChunk& list, TagTexts& texts) {
    const std::vector<uint8_t> type = ReadClamped(source, list.body, 4);
    // Other kinds of LIST hold no tags and are passed over.
    if (type.size() < 4 || std::memcmp(type.data(), "INFO", 4) != 0) return;
    const uint64_t end = list.body + list.size;
    int items = 0;
    EachIffChunk(source, list.body + 4, false, [&](const IffChunk& item) {
        // The walk is given no end of its own, so the list's end is tested here; else the file's
        // later chunks would be taken for items. The 65th item stops it too.
        if (item.body > end || ++items > kMostInfoItems) return false;
        for (const InfoItem& info : kInfoItems)
            if (item.Is(info.id) && TagText(texts, info.field).empty())
                TakeTag(texts, info.field, IffChunkText(source, item));
        return true;
    });
}

}  // namespace

AudioInfo ReadWavInfo(ByteSource& source) {
    WavLength wav;
    Ds64 ds64;
    TagTexts texts;
    EachIffChunk(source, kRiffHeaderSize, false, [&](IffChunk& chunk) {
        if (chunk.Is("ds64")) {
            ds64 = ReadDs64(source, chunk);
        } else if (chunk.Is("fmt ")) {
            ReadFormat(source, chunk, wav);
        } else if (chunk.Is("fact")) {
            wav.FactSamples = ReadFactSamples(source, chunk, ds64);
        } else if (chunk.Is("data")) {
            // The size from `ds64` has to be in place before the clamp below, which would
            // otherwise work on the 32-bit marker.
            if (chunk.size == kUnsetSize && ds64.dataSize > 0) chunk.size = ds64.dataSize;
            wav.HasData = true;
            wav.DataAt = chunk.body;
            // A file cut short is timed by what is left: 1000 bytes declared with 600 present
            // count as 600.
            wav.DataSize = std::min(chunk.size, source.Size() - chunk.body);
        } else if (chunk.Is("LIST")) {
            ReadInfoList(source, chunk, texts);
        } else if (chunk.Is("id3 ") || chunk.Is("ID3 ")) {
            ReadId3Chunk(source, chunk, texts);
        }
        // Goes on after `data` as well, since tag chunks may follow it.
        return true;
    });
    AudioInfo info;
    info.Tags = texts;
    info.HasDuration = WavSeconds(source, wav, info.Seconds);
    return info;
}
