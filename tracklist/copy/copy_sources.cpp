/*
 * Looks up each entry's file and sorts the entries, in the order given, into found and missing;
 * without entries it takes the whole store.
 */
#include "tracklist/copy/copy_sources.h"

CopySources FindCopySources(const TrackStore& store, FileSystem& files) {
    return FindCopySources(store, EveryEntry(store.Count()), files);
}

CopySources FindCopySources(const TrackStore& store, const std::vector<int32_t>& entries, FileSystem& files) {
    CopySources sources;
    sources.listCount = static_cast<int32_t>(entries.size());
    for (size_t row = 0; row < entries.size(); ++row) {
        const int32_t i = entries[row];
        FoundItem item;
        // A directory at the path counts as missing. If entries 4 and 9 are given, 9 gets row 1.
        if (files.Lookup(store.Path(i), item) && !(item.Attributes & faDirectory))
            sources.found.push_back({i, store.Path(i), item.Size, static_cast<int32_t>(row)});
        else
            sources.missing.push_back(i);
    }
    return sources;
}
