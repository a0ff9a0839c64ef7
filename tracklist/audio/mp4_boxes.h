#pragma once
#include <cstdint>
#include <cstring>

#include "tracklist/audio/bytes_read.h"

// One box of an ISO media file, by its header: its type, where its body
// starts and where it ends.
struct Mp4Box {
    char type[4] = {};
    uint64_t start = 0;  // of its header
    uint64_t body = 0;
    uint64_t end = 0;

    bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

constexpr int kMostBoxes = 1024;

// The box whose header (32- or 64-bit size, or 0 for "to the end") is at `at`,
// in a parent that ends at `end`; a box that claims more ends at `end`.
// False when no whole header fits.
bool ReadMp4BoxAt(ByteSource& source, uint64_t at, uint64_t end, Mp4Box& box);

// The first box named `type` among those that fill [start, end) back to back,
// looking at kMostBoxes of them at most; false when there is none.
bool FindMp4Box(ByteSource& source, uint64_t start, uint64_t end, const char* type, Mp4Box& found);

// The same within a box's body.
bool FindMp4Child(ByteSource& source, const Mp4Box& parent, const char* type, Mp4Box& found);

// Each box of [start, end) in turn, kMostBoxes at most, until `visit` returns false.
template <typename Visit>
void EachMp4Box(ByteSource& source, uint64_t start, uint64_t end, Visit visit) {
    Mp4Box box;
    for (int n = 0; n < kMostBoxes && ReadMp4BoxAt(source, start, end, box) && visit(box); ++n) start = box.end;
}
