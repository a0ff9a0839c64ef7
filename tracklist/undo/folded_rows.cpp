#include "tracklist/undo/folded_rows.h"

#include <utility>

#include "tracklist/undo/entry_bytes.h"

FoldedRows::FoldedRows(DuplicatesRemoved removed)
    : rows_(std::move(removed.rows)),
      entries_(std::move(removed.entries)),
      marked_(std::move(removed.marked)),
      bytes_(sizeof(FoldedRows) + (rows_.size() + marked_.size()) * sizeof(int32_t)) {
    for (const StoredEntry& entry : entries_) bytes_ += BytesOf(entry);
}

void FoldedRows::Undo(TrackStore& store) {
    store.SetPlayed(marked_, false);
    store.InsertRows(rows_, std::move(entries_));
}

void FoldedRows::Redo(TrackStore& store) {
    entries_ = store.RemoveRows(rows_);
    store.SetPlayed(marked_, true);
}
