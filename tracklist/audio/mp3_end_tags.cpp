#include "tracklist/audio/mp3_end_tags.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tracklist/audio/id3_genres.h"
#include "tracklist/audio/tag_text_decode.h"

namespace {

constexpr uint32_t kId3v1Size = 128;
constexpr uint32_t kApeFooterSize = 32;
constexpr uint32_t kApeHasHeader = 0x80000000u;
// ID3v1 fields after "TAG": title, artist and album of 30 bytes each, the year
// of 4, a comment whose last byte is the track number (ID3v1.1) when the one
// before it is 0, and the genre's number.
constexpr size_t kV1TitleAt = 3, kV1ArtistAt = 33, kV1AlbumAt = 63, kV1FieldSize = 30;
constexpr size_t kV1YearAt = 93, kV1YearSize = 4;
constexpr size_t kV1TrackAt = 126, kV1GenreAt = 127;

std::string Id3v1Field(const uint8_t* tag, size_t at, size_t size = kV1FieldSize) {
    std::string text = Latin1ToUtf8(tag + at, size);
    TrimPadding(text);
    return text;
}

TagTexts Id3v1Texts(const uint8_t* tag) {
    TagTexts texts;
    texts.Title = Id3v1Field(tag, kV1TitleAt);
    texts.Artist = Id3v1Field(tag, kV1ArtistAt);
    texts.Album = Id3v1Field(tag, kV1AlbumAt);
    texts.Year = Id3v1Field(tag, kV1YearAt, kV1YearSize);
    if (tag[kV1TrackAt - 1] == 0 && tag[kV1TrackAt] != 0) texts.Track = std::to_string(tag[kV1TrackAt]);
    texts.Genre = Id3GenreName(tag[kV1GenreAt]);
    return texts;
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
            tags.Id3v1 = Id3v1Texts(v1);
        }
    }
    tags.AudioEnd -= ApeTagSize(tail, tailStart, tags.AudioEnd, audioStart);
    return tags;
}
