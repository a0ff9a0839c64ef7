#include "tracklist/audio/ogg_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tracklist/audio/flac_reader.h"
#include "tracklist/audio/vorbis_comment.h"

namespace {

constexpr size_t kFirstBytes = 4096;       // the headers of most files
constexpr size_t kHeadBytes = 64 * 1024;   // the most read for them
constexpr uint64_t kTailBytes = 64 * 1024;
constexpr size_t kPageHeaderSize = 27;
constexpr uint64_t kNoGranule = ~uint64_t{0};
constexpr uint32_t kOpusRate = 48000;

struct Page {
    uint64_t granule = 0;
    uint32_t serial = 0;
    size_t bodyAt = 0;  // in the bytes it was read from
    size_t bodySize = 0;
    const uint8_t* lacing = nullptr;
    size_t segments = 0;
};

// The page whose header is at bytes[at], when all of its header fits; its body may run past the bytes.
bool ParsePage(const std::vector<uint8_t>& bytes, size_t at, Page& page) {
    if (at > bytes.size() || bytes.size() - at < kPageHeaderSize) return false;
    if (std::memcmp(bytes.data() + at, "OggS", 4) != 0 || bytes[at + 4] != 0) return false;
    page.granule = LittleEndian64(bytes.data() + at + 6);
    page.serial = LittleEndian32(bytes.data() + at + 14);
    page.segments = bytes[at + 26];
    if (bytes.size() - at - kPageHeaderSize < page.segments) return false;
    page.lacing = bytes.data() + at + kPageHeaderSize;
    page.bodyAt = at + kPageHeaderSize + page.segments;
    page.bodySize = 0;
    for (size_t i = 0; i < page.segments; ++i) page.bodySize += page.lacing[i];
    return true;
}

// The first two packets of the stream that opens the file (its identification
// and comment headers), as much of them as the head holds.
struct HeaderPackets {
    uint32_t serial = 0;
    std::vector<uint8_t> packets[2];
    bool whole = false;  // both ended within the bytes read
};

HeaderPackets ReadHeaderPackets(const std::vector<uint8_t>& head) {
    HeaderPackets headers;
    Page page;
    size_t packet = 0;
    for (size_t at = 0; packet < 2 && ParsePage(head, at, page); at = page.bodyAt + page.bodySize) {
        if (at == 0) headers.serial = page.serial;
        if (page.serial != headers.serial) continue;
        size_t from = page.bodyAt;
        for (size_t i = 0; i < page.segments && packet < 2 && from < head.size(); ++i) {
            const size_t take = std::min<size_t>(page.lacing[i], head.size() - from);
            headers.packets[packet].insert(headers.packets[packet].end(), head.begin() + from,
                                           head.begin() + from + take);
            from += page.lacing[i];
            if (page.lacing[i] < 255) ++packet;
        }
    }
    headers.whole = packet == 2;
    return headers;
}

// What the identification header tells: the rate granules count at, and the samples they count before the start.
struct StreamClock {
    uint32_t rate = 0;
    uint64_t preSkip = 0;
};

bool StartsWith(const std::vector<uint8_t>& bytes, const char* text, size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), text, size) == 0;
}

// The stream's clock from its first packet, and its tags from its second.
StreamClock ReadStreamHeaders(const HeaderPackets& headers, TagTexts& texts) {
    const std::vector<uint8_t>& id = headers.packets[0];
    const std::vector<uint8_t>& comment = headers.packets[1];
    StreamClock clock;
    if (StartsWith(id, "\x01vorbis", 7) && id.size() >= 16) {
        clock.rate = LittleEndian32(id.data() + 12);
        if (StartsWith(comment, "\x03vorbis", 7)) ReadVorbisComment(comment.data() + 7, comment.size() - 7, texts);
    } else if (StartsWith(id, "OpusHead", 8) && id.size() >= 12) {
        clock.rate = kOpusRate;
        clock.preSkip = LittleEndian16(id.data() + 10);
        if (StartsWith(comment, "OpusTags", 8)) ReadVorbisComment(comment.data() + 8, comment.size() - 8, texts);
    } else if (StartsWith(id, "\x7F" "FLAC", 5) && id.size() >= 13 + kFlacBlockHeaderSize) {
        // The mapping's header, "fLaC", then STREAMINFO as a metadata block.
        FlacStreamInfo stream;
        const size_t body = 13 + kFlacBlockHeaderSize;
        if (ParseFlacStreamInfo(id.data() + body, id.size() - body, stream)) clock.rate = stream.SampleRate;
        if (!comment.empty() && (comment[0] & 0x7F) == kFlacVorbisComment)
            ReadVorbisComment(comment.data() + kFlacBlockHeaderSize,
                              comment.size() - std::min<size_t>(comment.size(), kFlacBlockHeaderSize), texts);
    }
    return clock;
}

// True when the page's segments all end within the bytes.
bool IsWhole(const Page& page, const std::vector<uint8_t>& bytes) { return bytes.size() - page.bodyAt >= page.bodySize; }

// The granule position of the last page of the stream in the last kTailBytes,
// looked for from the end back; kNoGranule without one. A page cut off by the
// end of the file does not count: its granule is a point the file never reaches.
uint64_t LastGranule(ByteSource& source, uint32_t serial) {
    const uint64_t size = source.Size();
    const uint64_t tailStart = size - std::min(kTailBytes, size);
    const std::vector<uint8_t> tail = ReadClamped(source, tailStart, static_cast<size_t>(size - tailStart));
    Page page;
    for (size_t at = tail.size(); at-- > 0;)
        if (tail[at] == 'O' && ParsePage(tail, at, page) && IsWhole(page, tail) && page.serial == serial &&
            page.granule != kNoGranule)
            return page.granule;
    return kNoGranule;
}

}  // namespace

AudioInfo ReadOggInfo(ByteSource& source) {
    AudioInfo info;
    HeaderPackets headers = ReadHeaderPackets(ReadClamped(source, 0, kFirstBytes));
    if (!headers.whole && source.Size() > kFirstBytes) headers = ReadHeaderPackets(ReadClamped(source, 0, kHeadBytes));
    const StreamClock clock = ReadStreamHeaders(headers, info.Tags);
    if (clock.rate == 0) return info;
    const uint64_t granule = LastGranule(source, headers.serial);
    if (granule == kNoGranule || granule <= clock.preSkip) return info;
    info.HasDuration = true;
    info.Seconds = static_cast<double>(granule - clock.preSkip) / clock.rate;
    return info;
}
