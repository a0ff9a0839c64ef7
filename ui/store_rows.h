#pragma once
#include <string>

#include "tracklist/find/list_filter.h"
#include "tracklist/store.h"
#include "ui/controls.h"

// The main list box's rows: the store's entries as the list shows them, the
// played marker behind those playback marked, those the filter shows while it is on.
class StoreRows : public ListRows {
public:
    StoreRows(const TrackStore& store, const ListFilter& shown) : store_(store), shown_(shown) {}
    // A row past those shown (a paint before the list box was told the new count) is blank.
    std::string Row(int row) const override {
        const int32_t entry = shown_.EntryAt(row, store_.Count());
        return entry < 0 ? std::string() : store_.Row(entry);
    }

private:
    const TrackStore& store_;
    const ListFilter& shown_;
};
