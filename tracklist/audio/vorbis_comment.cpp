/*
 * Walks the block by its length prefixes, checking each length against the bytes left before using
 * it. Every whole field goes to TakeField, which looks its key up in the table and stores the
 * value through TakeTag.
 */
#include "tracklist/audio/vorbis_comment.h"

#include <string_view>

#include "platform/text_path.h"
#include "tracklist/audio/tag_text_decode.h"

namespace {

// The keys read, in any letter case, and the field each fills.
struct VorbisKey {
    const char* key;
    TagField field;
};

const VorbisKey kVorbisKeys[] = {
    {"TITLE", TagField::Title},
    {"ARTIST", TagField::Artist},
    {"ALBUM", TagField::Album},
    {"ALBUMARTIST", TagField::AlbumArtist},
    {"ALBUM ARTIST", TagField::AlbumArtist},
    {"GENRE", TagField::Genre},
    {"DATE", TagField::Year},
    {"YEAR", TagField::Year},
    {"TRACKNUMBER", TagField::Track},
};

// The field's value into the tag its key names, if any.
void TakeField(const uint8_t* field, size_t size, TagTexts& texts) {
    const std::string_view text(reinterpret_cast<const char*>(field), size);
    // The first "=" ends the key, so "TITLE=a=b" gives the title "a=b".
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return;
    for (const VorbisKey& key : kVorbisKeys)
        if (SameNoCase(text.substr(0, equals), key.key) && TagText(texts, key.field).empty())
            TakeTag(texts, key.field, CleanUtf8(field + equals + 1, size - equals - 1));
}

}  // namespace

void ReadVorbisComment(const uint8_t* bytes, size_t size, TagTexts& texts) {
    if (size < 4) return;
    const uint64_t vendor = LittleEndian32(bytes);
    // The first test keeps the subtraction in the second from wrapping; the second asks for the
    // count's 4 bytes.
    if (vendor > size - 4 || size - 4 - vendor < 4) return;
    size_t at = 4 + static_cast<size_t>(vendor);
    const uint32_t count = LittleEndian32(bytes + at);
    at += 4;
    // `at` never passes `size`, so the difference cannot wrap, and an overlarge count ends with
    // the bytes.
    for (uint32_t n = 0; n < count && size - at >= 4; ++n) {
        const uint32_t length = LittleEndian32(bytes + at);
        at += 4;
        // Compared with the bytes left, as a sum of `at` and the length could wrap where size_t
        // has 32 bits.
        if (length > size - at) return;
        TakeField(bytes + at, length, texts);
        at += length;
    }
}
