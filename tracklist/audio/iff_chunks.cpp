/*
 * Reads single RIFF or IFF chunks: the header, a plain text body, or an ID3v2 tag held in one.
 * ReadIffChunkAt checks only that the header is complete, so a chunk's size is a claim, and the
 * two body readers cap it and accept fewer bytes.
 */
#include "tracklist/audio/iff_chunks.h"

#include <algorithm>
#include <vector>

#include "platform/utf8.h"
#include "tracklist/audio/tag_text_decode.h"

namespace {

constexpr size_t kChunkHeaderSize = 8;
constexpr uint64_t kMostId3Bytes = 64 * 1024;

}  // namespace

bool ReadIffChunkAt(ByteSource& source, uint64_t at, bool bigEndian, IffChunk& chunk) {
    const std::vector<uint8_t> header = ReadClamped(source, at, kChunkHeaderSize);
    if (header.size() < kChunkHeaderSize) return false;
    std::memcpy(chunk.id, header.data(), 4);
    chunk.size = bigEndian ? BigEndian(header.data() + 4, 4) : LittleEndian32(header.data() + 4);
    chunk.body = at + kChunkHeaderSize;
    return true;
}

std::string IffChunkText(ByteSource& source, const IffChunk& chunk) {
    const std::vector<uint8_t> bytes = ReadClamped(source, chunk.body, std::min<uint64_t>(chunk.size, kMostTagTextBytes));
    // Text stops at the first zero byte, which keeps padding out of the UTF-8 check.
    const std::string raw(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    if (IsValidUtf8(raw)) return raw;
    return Latin1ToUtf8(bytes.data(), bytes.size());
}

void ReadId3Chunk(ByteSource& source, const IffChunk& chunk, TagTexts& texts) {
    // Read in one, as far as its texts lie in all but the rarest tags.
    HeldBytes tag(ReadClamped(source, chunk.body, std::min(chunk.size, kMostId3Bytes)));
    // The tag is parsed at offset 0 of the held copy; frames beyond that copy cannot be read,
    // which ends the walk.
    const std::vector<uint8_t> bytes = ReadClamped(tag, 0, kId3v2HeaderSize);
    Id3v2Header header;
    if (bytes.size() < kId3v2HeaderSize || !ParseId3v2Header(bytes.data(), header)) return;
    ReadId3v2Texts(tag, 0, header, texts);
}
