#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/store.h"

// Where the list stands beside its entries: the current entry, the total and
// the rows playback put the marker behind.
struct ListPosition {
    int32_t current = 0;
    std::string currentPath;
    uint64_t totalSeconds = 0;
    std::vector<int32_t> markedRows;
};

ListPosition PositionOf(const TrackStore& store);
// The position given back to the list; every other row shows its text.
void Restore(TrackStore& store, const ListPosition& position);
size_t BytesOf(const ListPosition& position);
