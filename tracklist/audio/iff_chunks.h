#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "tracklist/audio/bytes_read.h"
#include "tracklist/audio/id3v2_tags.h"

// The chunks of RIFF (little-endian sizes) and IFF/AIFF (big-endian) files:
// a four-character ID, a 32-bit size, the body, a pad byte after an odd size.
struct IffChunk {
    char id[4] = {};
    uint64_t body = 0;
    uint64_t size = 0;  // as the header gives it; the file may hold less

    bool Is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

constexpr int kMostChunks = 1024;

bool ReadIffChunkAt(ByteSource& source, uint64_t at, bool bigEndian, IffChunk& chunk);

// Each chunk from `start` on, until `visit` returns false or the file ends.
// `visit` may change the chunk's size (an RF64 `data` chunk takes its size from `ds64`).
template <typename Visit>
void EachIffChunk(ByteSource& source, uint64_t start, bool bigEndian, Visit visit) {
    IffChunk chunk;
    for (int n = 0; n < kMostChunks && ReadIffChunkAt(source, start, bigEndian, chunk) && visit(chunk); ++n) {
        const uint64_t room = source.Size() - chunk.body;
        if (chunk.size >= room) break;
        start = chunk.body + chunk.size + (chunk.size & 1);
    }
}

// A text chunk's text (up to 4 KB): UTF-8 when it is well formed, else Latin-1.
std::string IffChunkText(ByteSource& source, const IffChunk& chunk);

// The texts of an ID3v2 tag that fills the chunk, into those of `texts` still empty.
void ReadId3Chunk(ByteSource& source, const IffChunk& chunk, TagTexts& texts);
