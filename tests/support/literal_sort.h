#pragma once
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "tracklist/store.h"

// The exchange sort written out literally, as the reference that the fast
// sort must match: every i against every j, swapping the whole entry whenever
// text i is below text j. Texts compare as unsigned bytes, a prefix first.
inline bool LiteralTextBelow(const std::string& a, const std::string& b) {
    const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));  // as unsigned bytes
    return order != 0 ? order < 0 : a.size() < b.size();
}

inline void LiteralSortEntries(TrackStore& store) {
    std::vector<int32_t> order(static_cast<size_t>(store.Count()));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < store.Count(); ++i) {
        for (int j = 0; j < store.Count(); ++j) {
            if (LiteralTextBelow(store.Text(order[i]), store.Text(order[j]))) std::swap(order[i], order[j]);
        }
    }
    store.Reorder(order);
}
