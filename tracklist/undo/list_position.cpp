/*
 * Takes a snapshot of the current entry, the total and the marked rows, and puts it back later.
 */
#include "tracklist/undo/list_position.h"

ListPosition PositionOf(const TrackStore& store) {
    // The selection stays empty here, as the store is not asked for it; TrackList::Remember fills
    // it in.
    ListPosition position{store.Current(), store.CurrentPath(), store.TotalSeconds(), {}, {}};
    for (int32_t i = 0; i < store.Count(); ++i)
        if (store.RowMarked(i)) position.markedRows.push_back(i);
    return position;
}

void Restore(TrackStore& store, const ListPosition& position) {
    // Without this, rows marked since the snapshot would keep their markers.
    store.DropRowMarkers();
    for (const int32_t row : position.markedRows)
        if (store.HasRow(row)) store.MarkRow(row);
    store.RestoreCurrent(position.current, position.currentPath, position.totalSeconds);
}

size_t BytesOf(const ListPosition& position) {
    return sizeof(ListPosition) + position.currentPath.size() + (position.markedRows.size() + position.selected.size()) * sizeof(int32_t);
}
