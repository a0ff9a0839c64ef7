/*
 * Finds the ID3v2 tags at the start of a file and takes the wanted texts out of their frames.
 * ReadLeadingTags steps from tag to tag by the sizes ParseId3v2Header works out, and
 * ReadId3v2Texts walks the frames of each. The walk reads through a TagBody, so its offsets count
 * from the body's start whether the bytes come from the source or from decoded memory. All tags
 * fill the same texts, and a field that already has one is not read again, so the earlier tag
 * wins.
 */
#include "tracklist/audio/id3v2_tags.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "tracklist/audio/id3_genres.h"
#include "tracklist/audio/tag_text_decode.h"

namespace {

constexpr uint8_t kUnsynchronised = 0x80, kExtendedHeader = 0x40, kFooter = 0x10;
constexpr uint8_t kV22Compressed = 0x40;
constexpr uint32_t kMostUnsyncBody = 64 * 1024;  // of a tag unsynchronised as a whole
constexpr uint32_t kMostTextBody = 4096;          // of one text frame
constexpr int kMostFrames = 512;
constexpr int kMostLeadingTags = 16;

// The tag's body, read where it lies, or decoded in memory when the whole tag is unsynchronised.
class TagBody {
public:
    TagBody(ByteSource& source, uint64_t start, uint32_t size, bool unsyncWhole);
    uint32_t Size() const { return size_; }
    // Up to n bytes at `at`, never past the body's end.
    std::vector<uint8_t> Bytes(uint32_t at, uint32_t n) const;

private:
    ByteSource& source_;
    uint64_t start_;
    uint32_t size_;
    bool inMemory_;
    std::vector<uint8_t> decoded_;
};

// Drops each zero that follows an FF: FF 00 E0 becomes FF E0. The test looks at the input, not the
// output, so FF 00 00 loses just its first zero.
std::vector<uint8_t> Resynchronise(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == 0 && i > 0 && bytes[i - 1] == 0xFF)) out.push_back(bytes[i]);
    return out;
}

TagBody::TagBody(ByteSource& source, uint64_t start, uint32_t size, bool unsyncWhole)
    : source_(source), start_(start), size_(size), inMemory_(unsyncWhole) {
    if (!inMemory_) return;
    decoded_ = Resynchronise(ReadClamped(source, start, std::min(size, kMostUnsyncBody)));
    // From here on the size is that of the decoded bytes, which may be far less than the header
    // claims; a frame that reaches past it ends the walk.
    size_ = static_cast<uint32_t>(decoded_.size());
}

std::vector<uint8_t> TagBody::Bytes(uint32_t at, uint32_t n) const {
    if (at >= size_) return {};
    n = std::min(n, size_ - at);
    if (!inMemory_) return ReadClamped(source_, start_ + at, n);
    return {decoded_.begin() + at, decoded_.begin() + at + n};
}

// The text frames read, by their ID in one version or another. A year may
// come as TYER (version 3) or TDRC (version 4), either written in the other.
struct Id3TextFrame {
    const char* id;
    TagField field;
};

const Id3TextFrame kV22TextFrames[] = {
    {"TT2", TagField::Title}, {"TP1", TagField::Artist}, {"TAL", TagField::Album}, {"TP2", TagField::AlbumArtist},
    {"TCO", TagField::Genre}, {"TYE", TagField::Year},   {"TRK", TagField::Track},
};
const Id3TextFrame kV23TextFrames[] = {
    {"TIT2", TagField::Title}, {"TPE1", TagField::Artist}, {"TALB", TagField::Album}, {"TPE2", TagField::AlbumArtist},
    {"TCON", TagField::Genre}, {"TYER", TagField::Year},   {"TDRC", TagField::Year},  {"TRCK", TagField::Track},
};

// How one version lays out its frames.
struct FrameLayout {
    // The two sizes also decide where the walk steps and how many ID characters are compared, so
    // they must fit the table beside them.
    uint32_t headerSize;
    uint32_t idSize;
    const Id3TextFrame* frames;
    size_t frameCount;
};

FrameLayout LayoutOf(uint8_t major) {
    if (major == 2) return {6, 3, kV22TextFrames, std::size(kV22TextFrames)};
    return {10, 4, kV23TextFrames, std::size(kV23TextFrames)};
}

// The field of a text frame read, by the frame's ID; false for any other frame.
bool TextFrameField(const FrameLayout& layout, const uint8_t* frameHeader, TagField& field) {
    for (size_t i = 0; i < layout.frameCount; ++i) {
        if (std::memcmp(frameHeader, layout.frames[i].id, layout.idSize) != 0) continue;
        field = layout.frames[i].field;
        return true;
    }
    return false;
}

// The versions differ in width and coding: the bytes 00 00 02 01 mean 513 in version 3 but 257 in
// version 4.
uint32_t FrameSize(uint8_t major, const uint8_t* frameHeader) {
    if (major == 2) return BigEndian(frameHeader + 3, 3);
    if (major == 3) return BigEndian(frameHeader + 4, 4);
    return Synchsafe32(frameHeader + 4);
}

// Where the frames start: past the extended header, when there is one.
uint32_t FirstFrameAt(const TagBody& body, const Id3v2Header& header) {
    if (header.Major == 2 || !(header.Flags & kExtendedHeader)) return 0;
    const std::vector<uint8_t> size = body.Bytes(0, 4);
    if (size.size() < 4) return body.Size();
    // Version 3 does not count the size field itself, so a size of 6 puts the first frame at 10;
    // version 4 counts it. The sum is 64 bits wide because a size near the 32-bit limit would wrap
    // to a small offset.
    if (header.Major == 3) return std::min<uint64_t>(uint64_t{4} + BigEndian(size.data(), 4), body.Size());
    return std::min(Synchsafe32(size.data()), body.Size());
}

// A text frame's body with the bytes its flags add taken off; false for a
// frame that cannot be read as text (compressed or encrypted).
bool UnwrapFrameBody(uint8_t major, const uint8_t* frameHeader, bool tagUnsync, std::vector<uint8_t>& body) {
    if (major == 2) return true;
    const uint8_t format = frameHeader[9];
    size_t skip = 0;
    if (major == 3) {
        if (format & 0xC0) return false;
        skip = (format & 0x20) ? 1 : 0;
    } else {
        if (format & 0x0C) return false;
        // Version 4 frame sizes count the bytes as stored, so the zeros can go only after the
        // frame has been cut out by its size.
        if (tagUnsync || (format & 0x02)) body = Resynchronise(body);
        // A group byte and a four-byte data length may stand before the text, so up to 5 bytes are
        // skipped.
        skip = ((format & 0x40) ? 1 : 0) + ((format & 0x01) ? 4 : 0);
    }
    if (skip > body.size()) return false;
    body.erase(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(skip));
    return true;
}

void TakeText(TagTexts& texts, TagField field, std::vector<uint8_t> body, uint8_t major, const uint8_t* frameHeader,
              bool tagUnsync) {
    if (!UnwrapFrameBody(major, frameHeader, tagUnsync, body)) return;
    const std::string text = Id3TextToUtf8(body.data(), body.size());
    TakeTag(texts, field, field == TagField::Genre ? Id3GenreText(text) : text);
}

}  // namespace

bool ParseId3v2Header(const uint8_t* bytes, Id3v2Header& header) {
    // The caller must hold all kId3v2HeaderSize bytes, as no length is passed in.
    if (std::memcmp(bytes, "ID3", 3) != 0 || bytes[3] == 0xFF || bytes[4] == 0xFF) return false;
    for (int i = 6; i < 10; ++i)
        if (bytes[i] & 0x80) return false;
    header.Major = bytes[3];
    header.Flags = bytes[5];
    header.BodySize = Synchsafe32(bytes + 6);
    const bool footer = header.Major == 4 && (header.Flags & kFooter);
    // Only version 4 has a footer: a body of 257 bytes then makes 10 + 257 + 10 = 277.
    header.TotalSize = uint64_t{kId3v2HeaderSize} + header.BodySize + (footer ? kId3v2HeaderSize : 0);
    return true;
}

void ReadId3v2Texts(ByteSource& source, uint64_t offset, const Id3v2Header& header, TagTexts& texts) {
    const uint8_t major = header.Major;
    if (major < 2 || major > 4 || (major == 2 && (header.Flags & kV22Compressed))) return;
    const bool tagUnsync = (header.Flags & kUnsynchronised) != 0;
    // Versions 2 and 3 are decoded as a whole before the walk, since their frame sizes count the
    // decoded bytes; version 4 is left to UnwrapFrameBody.
    const TagBody body(source, offset + kId3v2HeaderSize, header.BodySize, tagUnsync && major < 4);
    const FrameLayout layout = LayoutOf(major);
    uint32_t at = FirstFrameAt(body, header);
    for (int n = 0; n < kMostFrames && !HasEveryTag(texts); ++n) {
        const std::vector<uint8_t> frameHeader = body.Bytes(at, layout.headerSize);
        if (frameHeader.size() < layout.headerSize || frameHeader[0] == 0) return;  // the end, or padding
        const uint32_t size = FrameSize(major, frameHeader.data());
        at += layout.headerSize;
        // A full frame header was just read, so `at` is not past the body's end and the
        // subtraction cannot wrap.
        if (size > body.Size() - at) return;
        TagField field = TagField::Title;
        if (TextFrameField(layout, frameHeader.data(), field) && TagText(texts, field).empty())
            TakeText(texts, field, body.Bytes(at, std::min(size, kMostTextBody)), major, frameHeader.data(), tagUnsync);
        at += size;
    }
}

LeadingTags ReadLeadingTags(ByteSource& source) {
    LeadingTags tags;
    const uint64_t size = source.Size();
    for (int n = 0; n < kMostLeadingTags; ++n) {
        const std::vector<uint8_t> bytes = ReadClamped(source, tags.End, kId3v2HeaderSize);
        Id3v2Header header;
        if (bytes.size() < kId3v2HeaderSize || !ParseId3v2Header(bytes.data(), header)) break;
        // The texts are taken before the size check, so a tag cut off by the file's end still
        // gives those it holds. End then stays at that tag's start.
        ReadId3v2Texts(source, tags.End, header, tags.Texts);
        if (header.TotalSize > size - tags.End) {
            tags.RunsPastEnd = true;
            break;
        }
        tags.End += header.TotalSize;
    }
    return tags;
}
