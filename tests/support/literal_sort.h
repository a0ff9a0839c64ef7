#pragma once
#include <algorithm>
#include <cstring>
#include <utility>

#include "tracklist/store.h"

// The exchange sort written out literally, as the reference that the fast
// sort must match: every i against every j, swapping the whole entry whenever
// text i is below text j. Texts compare as unsigned bytes, a prefix first.
inline bool LiteralTextBelow(const std::string& a, const std::string& b) {
    const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));  // as unsigned bytes
    return order != 0 ? order < 0 : a.size() < b.size();
}

inline void LiteralSortEntries(TrackStore& store) {
    for (int i = 0; i < store.EntryCount; ++i) {
        for (int j = 0; j < store.EntryCount; ++j) {
            if (LiteralTextBelow(store.Entries[i], store.Entries[j])) {
                std::swap(store.Entries[i], store.Entries[j]);
                std::swap(store.Paths[i], store.Paths[j]);
                std::swap(store.Played[i], store.Played[j]);
            }
        }
    }
}
