#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/sort_key.h"

// The texts in ascending order of their keys, as unsigned bytes with a prefix
// first, and the dense rank of each: 0 for the smallest, equal texts equal ranks.
struct TextRanks {
    std::vector<int32_t> sorted;  // the text at each place; equal texts in no particular order
    std::vector<int32_t> rank;    // each text's rank
    std::vector<int32_t> start;   // the first place of each rank, and the count after the last
    int32_t Distinct() const { return static_cast<int32_t>(start.size()) - 1; }
    int32_t Size(int32_t r) const { return start[r + 1] - start[r]; }
};

// Sorted eight bytes at a time from the front (a radix sort by the bytes, most
// significant first), so that a prefix many texts share is read once for each
// of them instead of once for each comparison.
TextRanks RankTexts(const SortKeyList& keys, int32_t count);
