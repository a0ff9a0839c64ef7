#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/store.h"

// Where the list stands beside its entries: the current entry, the total,
// the rows playback put the marker behind and the entries selected in the
// window when more than one was.
struct ListPosition {
    int32_t current = 0;
    std::string currentPath;
    uint64_t totalSeconds = 0;
    std::vector<int32_t> markedRows;
    std::vector<int32_t> selected;
};

ListPosition PositionOf(const TrackStore& store);
// The position given back to the list; every other row shows its text.
void Restore(TrackStore& store, const ListPosition& position);
size_t BytesOf(const ListPosition& position);
