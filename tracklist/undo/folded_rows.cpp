/*
 * Takes back and repeats a removal of duplicates, made of removed rows and played marks.
 */
#include "tracklist/undo/folded_rows.h"

#include <utility>

FoldedRows::FoldedRows(DuplicatesRemoved removed)
    : removed_(std::move(removed.rows), std::move(removed.entries)), marked_(std::move(removed.marked)) {}

void FoldedRows::Undo(TrackStore& store) {
    // Goes first, while rows are still numbered without the copies; Redo sets the marks last for
    // the same reason.
    store.SetPlayed(marked_, false);
    removed_.Undo(store);
}

void FoldedRows::Redo(TrackStore& store) {
    removed_.Redo(store);
    store.SetPlayed(marked_, true);
}
