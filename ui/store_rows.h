#pragma once
#include <string>

#include "tracklist/track_list.h"
#include "ui/controls.h"

// The main list box's rows as the list shows them: by their texts or their
// tags, the played marker behind those playback marked, only those the filter
// shows while it is on.
class StoreRows : public ListRows {
public:
    explicit StoreRows(const TrackList& list) : list_(list) {}
    std::string Row(int row) const override { return list_.ShownRow(row); }

private:
    const TrackList& list_;
};
