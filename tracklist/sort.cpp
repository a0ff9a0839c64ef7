#include "tracklist/sort.h"

#include "tracklist/exchange_order.h"
#include "tracklist/sort_key.h"

void SortEntries(TrackStore& store, const CodePage& cp) {
    store.Reorder(ExchangeSortOrder(SortKeys(store.Texts(), store.Count(), cp), store.Count()));
}
