#include <algorithm>

#include "tracklist/editing.h"
#include "tracklist/exchange_order.h"
#include "tracklist/sort_key.h"

void SortEntries(TrackStore& store, const CodePage& cp) {
    const std::vector<int32_t> order = ExchangeSortOrder(SortKeys(store.Entries, store.EntryCount, cp), store.EntryCount);
    std::vector<std::string> entries, paths;
    std::vector<uint8_t> played;
    entries.reserve(order.size());
    paths.reserve(order.size());
    played.reserve(order.size());
    for (const int32_t from : order) {
        entries.push_back(std::move(store.Entries[from]));
        paths.push_back(std::move(store.Paths[from]));
        played.push_back(store.Played[from]);
    }
    std::move(entries.begin(), entries.end(), store.Entries.begin());
    std::move(paths.begin(), paths.end(), store.Paths.begin());
    std::copy(played.begin(), played.end(), store.Played.begin());
}
