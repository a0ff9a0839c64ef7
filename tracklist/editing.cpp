/*
 * Hands the store the order worked out from its display texts' sort keys, and joins rows into
 * text, each ending in CRLF, the last included.
 */
#include "tracklist/editing.h"

#include "tracklist/exchange_order.h"
#include "tracklist/sort_key.h"

void SortEntries(TrackStore& store, const CodePage& cp) {
    store.Reorder(ExchangeSortOrder(SortKeys(store.Texts(), store.Count(), cp), store.Count()));
}

std::string TextFileBytes(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + "\r\n";
    return bytes;
}
