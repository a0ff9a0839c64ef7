#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/store.h"

struct DuplicatesRemoved {
    int removed = 0;
    std::vector<int32_t> placeOf;  // each entry's place in the list afterwards; empty when none was removed
    std::vector<int32_t> rows;     // where the removed entries stood, ascending
    std::vector<StoredEntry> entries;  // the removed entries as they were
    std::vector<int32_t> marked;   // the places afterwards of the entries that took a copy's played mark
};

// "Remove duplicates": every entry whose file an entry above it names already
// goes (paths compared in any letter case, "." and ".." worked out); the first
// stays with the played marks of its copies, and the current entry follows it.
DuplicatesRemoved RemoveDuplicates(TrackStore& store);

// The box's text after it.
std::string DuplicatesMessage(int removed);
