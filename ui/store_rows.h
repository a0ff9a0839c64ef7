#pragma once
#include <string>

#include "tracklist/store.h"
#include "ui/controls.h"

// The main list box's rows: the store's entries as the list shows them, the
// played marker behind those playback marked.
class StoreRows : public ListRows {
public:
    explicit StoreRows(const TrackStore& store) : store_(store) {}
    std::string Row(int row) const override { return store_.Row(row); }

private:
    const TrackStore& store_;
};
