#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The order that the simple exchange sort
//     for i in 0..count-1: for j in 0..count-1:
//         if texts[i] < texts[j]: swap entries i and j
// leaves texts[0..count-1] in, computed in O(n log n) instead of count^2
// comparisons. Texts compare as unsigned bytes, a prefix first. The result is
// ascending, and entries with equal texts end in the particular order those
// swaps give them. Element k of the result is the index, before sorting, of
// the entry that ends at position k.
std::vector<int32_t> ExchangeSortOrder(const std::vector<std::string_view>& texts, int32_t count);
