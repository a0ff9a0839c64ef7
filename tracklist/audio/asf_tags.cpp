/*
 * Decodes the two ASF objects that hold tags into TagTexts. Both readers fetch a capped part of
 * the body through ObjectBody and measure each stored length against the bytes left, so a false
 * length shortens or ends the reading instead of leading past the buffer. One object has its
 * strings in fixed order; the other names each value, and TakeDescriptor looks that name up in a
 * table.
 */
#include "tracklist/audio/asf_tags.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tracklist/audio/tag_text_decode.h"

const uint8_t kAsfContentDescriptionGuid[16] = {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t kAsfExtendedContentGuid[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                             0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};

namespace {

constexpr size_t kAsfObjectHeader = 24;  // GUID and 64-bit size
constexpr size_t kContentLengths = 10;   // the Content Description's five string lengths
constexpr uint64_t kMostExtendedContent = 64 * 1024;
constexpr uint32_t kAsfUnicode = 0, kAsfDword = 3, kAsfWord = 5;  // descriptor value types

struct AsfDescriptor {
    const char* name;
    TagField field;
};

// Two names lead to Year; whichever comes first in the file with a text is kept.
const AsfDescriptor kAsfDescriptors[] = {
    {"WM/AlbumTitle", TagField::Album},
    {"WM/AlbumArtist", TagField::AlbumArtist},
    {"WM/Genre", TagField::Genre},
    {"WM/Year", TagField::Year},
    {"date", TagField::Year},
    {"WM/TrackNumber", TagField::Track},
};

// The object's body, up to `most` bytes.
std::vector<uint8_t> ObjectBody(ByteSource& source, uint64_t at, uint64_t size, uint64_t most) {
    // The size is unsigned, so a smaller one would wrap round in the subtraction below.
    if (size < kAsfObjectHeader) return {};
    return ReadClamped(source, at + kAsfObjectHeader, static_cast<size_t>(std::min(size - kAsfObjectHeader, most)));
}

std::string DescriptorValue(uint32_t type, const uint8_t* value, size_t size) {
    if (type == kAsfUnicode) return Utf16ToUtf8(value, size, false);
    // Numbers become decimal text, so the bytes 07 00 as a word give "7". Other types and values
    // too short for their type give an empty string.
    if (type == kAsfDword && size >= 4) return std::to_string(LittleEndian32(value));
    if (type == kAsfWord && size >= 2) return std::to_string(LittleEndian16(value));
    return {};
}

void TakeDescriptor(const std::string& name, uint32_t type, const uint8_t* value, size_t size, TagTexts& tags) {
    for (const AsfDescriptor& descriptor : kAsfDescriptors)
        if (SameNoCase(name, descriptor.name) && TagText(tags, descriptor.field).empty())
            TakeTag(tags, descriptor.field, DescriptorValue(type, value, size));
}

}  // namespace

void ReadAsfContentDescription(ByteSource& source, uint64_t at, uint64_t size, TagTexts& tags) {
    const std::vector<uint8_t> body = ObjectBody(source, at, size, kMostTagTextBytes);
    if (body.size() < kContentLengths) return;
    // Five lengths come first, then the strings in the same order, so the author starts where the
    // title ends.
    const size_t titleSize = LittleEndian16(body.data()), authorSize = LittleEndian16(body.data() + 2);
    const size_t room = body.size() - kContentLengths;
    // The title is clipped first and the author gets what is left: with room for 20 bytes, lengths
    // 12 and 30 become 12 and 8.
    const size_t title = std::min(titleSize, room), author = std::min(authorSize, room - title);
    TakeTag(tags, TagField::Title, Utf16ToUtf8(body.data() + kContentLengths, title, false));
    TakeTag(tags, TagField::Artist, Utf16ToUtf8(body.data() + kContentLengths + title, author, false));
}

// Each descriptor: its name's length and name (UTF-16LE), its value's type, length and value.
void ReadAsfExtendedContent(ByteSource& source, uint64_t at, uint64_t size, TagTexts& tags) {
    const std::vector<uint8_t> body = ObjectBody(source, at, size, kMostExtendedContent);
    if (body.size() < 2) return;
    const uint32_t count = LittleEndian16(body.data());
    size_t pos = 2;
    for (uint32_t n = 0; n < count && body.size() - pos >= 2; ++n) {
        const size_t nameSize = LittleEndian16(body.data() + pos);
        // The 4 are the value's type and length, read right behind the name. At least 2 bytes are
        // left here, so the subtraction cannot wrap.
        if (body.size() - pos - 2 < nameSize + 4) return;
        const std::string name = Utf16ToUtf8(body.data() + pos + 2, nameSize, false);
        pos += 2 + nameSize;
        const uint32_t type = LittleEndian16(body.data() + pos);
        const size_t valueSize = LittleEndian16(body.data() + pos + 2);
        pos += 4;
        // A value cut off by the cap is dropped and ends the reading; the fields taken before it
        // stay.
        if (body.size() - pos < valueSize) return;
        TakeDescriptor(name, type, body.data() + pos, valueSize, tags);
        pos += valueSize;
    }
}
