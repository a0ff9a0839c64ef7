#include "tracklist/editing.h"

#include <algorithm>

void DeleteEntry(TrackStore& store, int k) {
    if (store.EntryCount == 0) return;
    if (k >= 0 && k < store.EntryCount) {
        const int end = store.EntryCount;
        std::copy(store.Entries.begin() + k + 1, store.Entries.begin() + end, store.Entries.begin() + k);
        std::copy(store.Paths.begin() + k + 1, store.Paths.begin() + end, store.Paths.begin() + k);
        std::copy(store.Played.begin() + k + 1, store.Played.begin() + end, store.Played.begin() + k);
    }
    --store.EntryCount;
}

void ClearEntries(TrackStore& store) { store.EntryCount = 0; }

std::string TextFileBytes(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + "\r\n";
    return bytes;
}
