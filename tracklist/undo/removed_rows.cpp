/*
 * Keeps deleted entries with their rows, gives them back to the store on undo and takes them out
 * again on redo.
 */
#include "tracklist/undo/removed_rows.h"

#include <utility>

#include "tracklist/undo/entry_bytes.h"

RemovedRows::RemovedRows(std::vector<int32_t> rows, std::vector<StoredEntry> entries)
    : rows_(std::move(rows)), entries_(std::move(entries)), bytes_(sizeof(RemovedRows) + rows_.size() * sizeof(int32_t)) {
    // Counted once, because Undo hands entries_ away and the figure must stay the same.
    for (const StoredEntry& entry : entries_) bytes_ += BytesOf(entry);
}

void RemovedRows::Undo(TrackStore& store) { store.InsertRows(rows_, std::move(entries_)); }

void RemovedRows::Redo(TrackStore& store) { entries_ = store.RemoveRows(rows_); }
