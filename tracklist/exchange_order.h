#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/sort_key.h"

// The order that the simple exchange sort
//     for i in 0..count-1: for j in 0..count-1:
//         if key i < key j: swap entries i and j
// leaves the entries in, computed in O(n log n) instead of count^2
// comparisons. Keys compare as unsigned bytes, a prefix first. The result is
// ascending, and entries with equal keys end in the particular order those
// swaps give them. Element k of the result is the index, before sorting, of
// the entry that ends at position k.
std::vector<int32_t> ExchangeSortOrder(const SortKeyList& keys, int32_t count);
