#include "tracklist/audio/mp3_end_tags.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tracklist/audio/mp3_tag_text.h"

namespace {

constexpr uint32_t kId3v1Size = 128;
constexpr uint32_t kApeFooterSize = 32;
constexpr uint32_t kApeHasHeader = 0x80000000u;
// ID3v1 fields: title and artist, 30 bytes each, after "TAG".
constexpr size_t kV1TitleAt = 3, kV1ArtistAt = 33, kV1FieldSize = 30;

std::string Id3v1Field(const uint8_t* tag, size_t at) {
    std::string text = Latin1ToUtf8(tag + at, kV1FieldSize);
    TrimPadding(text);
    return text;
}

// The APEv2 tag whose footer ends at `end` (a position inside `tail`, which
// holds the file's bytes from `tailStart`): its whole size, or 0 without one.
uint64_t ApeTagSize(const std::vector<uint8_t>& tail, uint64_t tailStart, uint64_t end, uint64_t audioStart) {
    if (end < tailStart + kApeFooterSize || end - tailStart > tail.size()) return 0;
    const uint8_t* footer = tail.data() + (end - tailStart - kApeFooterSize);
    if (std::memcmp(footer, "APETAGEX", 8) != 0) return 0;
    const bool hasHeader = (LittleEndian32(footer + 20) & kApeHasHeader) != 0;
    const uint64_t size = uint64_t{LittleEndian32(footer + 12)} + (hasHeader ? kApeFooterSize : 0);
    if (size < kApeFooterSize || size > end - audioStart) return 0;  // not a size this file can hold
    return size;
}

}  // namespace

EndTags ReadEndTags(ByteSource& source, uint64_t audioStart) {
    EndTags tags;
    const uint64_t size = source.Size();
    tags.AudioEnd = size;
    if (size <= audioStart) {
        tags.AudioEnd = audioStart;
        return tags;
    }
    const uint64_t room = size - audioStart;
    const uint64_t tailStart = size - std::min<uint64_t>(room, kId3v1Size + kApeFooterSize);
    const std::vector<uint8_t> tail = ReadClamped(source, tailStart, kId3v1Size + kApeFooterSize);
    if (tail.size() != size - tailStart) return tags;  // the source fell short of its size
    if (tail.size() >= kId3v1Size) {
        const uint8_t* v1 = tail.data() + tail.size() - kId3v1Size;
        if (std::memcmp(v1, "TAG", 3) == 0) {
            tags.AudioEnd -= kId3v1Size;
            tags.Id3v1.Title = Id3v1Field(v1, kV1TitleAt);
            tags.Id3v1.Artist = Id3v1Field(v1, kV1ArtistAt);
        }
    }
    tags.AudioEnd -= ApeTagSize(tail, tailStart, tags.AudioEnd, audioStart);
    return tags;
}
