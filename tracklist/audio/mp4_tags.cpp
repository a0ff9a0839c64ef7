#include "tracklist/audio/mp4_tags.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tracklist/audio/id3_genres.h"
#include "tracklist/audio/tag_text_decode.h"

namespace {

constexpr size_t kMetaFullBoxHeader = 4;  // version and flags
constexpr size_t kItemDataHeader = 8;     // a `data` box's type and locale
constexpr size_t kTrackNumberAt = 2;      // in `trkn`'s value: a reserved 16 bits, then the number

struct Mp4TextItem {
    const char* type;
    TagField field;
};

const Mp4TextItem kMp4TextItems[] = {
    {"\xA9nam", TagField::Title},
    {"\xA9" "ART", TagField::Artist},
    {"\xA9" "alb", TagField::Album},
    {"aART", TagField::AlbumArtist},
    {"\xA9gen", TagField::Genre},
    {"\xA9" "day", TagField::Year},
};

// The value of an item's `data` box, past the box's type and locale; empty without one.
std::vector<uint8_t> ItemValue(ByteSource& source, const Mp4Box& item) {
    Mp4Box data;
    if (!FindMp4Child(source, item, "data", data)) return {};
    const uint64_t size = std::min<uint64_t>(data.end - data.body, kMostTagTextBytes);
    std::vector<uint8_t> value = ReadClamped(source, data.body, static_cast<size_t>(size));
    if (value.size() < kItemDataHeader) return {};
    value.erase(value.begin(), value.begin() + kItemDataHeader);
    return value;
}

// The number of 16 bits at `at` in the value; 0 when it is not all there.
uint32_t ValueNumber(const std::vector<uint8_t>& value, size_t at) {
    return value.size() >= at + 2 ? BigEndian(value.data() + at, 2) : 0;
}

void TakeItem(ByteSource& source, const Mp4Box& item, TagTexts& tags) {
    for (const Mp4TextItem& text : kMp4TextItems)
        if (item.Is(text.type) && TagText(tags, text.field).empty()) {
            const std::vector<uint8_t> value = ItemValue(source, item);
            TakeTag(tags, text.field, CleanUtf8(value.data(), value.size()));
        }
    if (item.Is("trkn") && tags.Track.empty()) {
        const uint32_t track = ValueNumber(ItemValue(source, item), kTrackNumberAt);
        if (track > 0) tags.Track = std::to_string(track);
    }
    if (item.Is("gnre") && tags.Genre.empty()) {
        const uint32_t genre = ValueNumber(ItemValue(source, item), 0);
        if (genre > 0) tags.Genre = Id3GenreName(genre - 1);
    }
}

}  // namespace

// `meta` is a full box in MP4 files and a plain one in QuickTime's.
TagTexts ReadMp4Tags(ByteSource& source, const Mp4Box& moov) {
    TagTexts tags;
    Mp4Box udta, meta, ilst;
    if (!FindMp4Child(source, moov, "udta", udta) || !FindMp4Child(source, udta, "meta", meta)) return tags;
    const std::vector<uint8_t> first = ReadClamped(source, meta.body, 4);
    if (first.size() == 4 && BigEndian(first.data(), 4) == 0) meta.body += kMetaFullBoxHeader;
    if (!FindMp4Child(source, meta, "ilst", ilst)) return tags;
    EachMp4Box(source, ilst.body, ilst.end, [&](const Mp4Box& item) {
        TakeItem(source, item, tags);
        return true;
    });
    return tags;
}
