#include "tracklist/sort.h"

#include "tracklist/exchange_order.h"
#include "tracklist/sort_key.h"

std::vector<int32_t> SortEntries(TrackStore& store, const CodePage& cp) {
    std::vector<int32_t> order = ExchangeSortOrder(SortKeys(store.Texts(), store.Count(), cp), store.Count());
    store.Reorder(order);
    return order;
}
