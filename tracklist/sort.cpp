/*
 * Sorts the store by keys that may point into its texts, so the order is complete before Reorder
 * moves them.
 */
#include "tracklist/sort.h"

#include "tracklist/exchange_order.h"
#include "tracklist/sort_key.h"

std::vector<int32_t> SortEntries(TrackStore& store, const CodePage& cp) {
    const SortKeyList keys = SortKeys(store.Texts(), store.Count(), cp);
    std::vector<int32_t> order = ExchangeSortOrder(keys, store.Count());
    store.Reorder(order);
    return order;
}
