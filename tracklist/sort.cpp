// "Sort MP3's": the entries in ascending order of their display texts.
#include <algorithm>

#include "tracklist/exchange_order.h"
#include "ui/form.h"

void Tform1::SortEntries() {
    const std::vector<int32_t> order = ExchangeSortOrder(Entries, EntryCount);
    std::vector<std::string> entries, paths;
    std::vector<uint8_t> played;
    entries.reserve(order.size());
    paths.reserve(order.size());
    played.reserve(order.size());
    for (const int32_t from : order) {
        entries.push_back(std::move(Entries[from]));
        paths.push_back(std::move(Paths[from]));
        played.push_back(Played[from]);
    }
    std::move(entries.begin(), entries.end(), Entries.begin());
    std::move(paths.begin(), paths.end(), Paths.begin());
    std::copy(played.begin(), played.end(), Played.begin());
}

void Tform1::Button2Click() {
    SortEntries();
    ListBox1->Fill(Entries, EntryCount);
}
