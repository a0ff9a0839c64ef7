/*
 * Joins a change of the entries with the list's position on either side of it.
 */
#include "tracklist/undo/undo_step.h"

#include <utility>

UndoStep::UndoStep(std::unique_ptr<StepChange> change, ListPosition before, ListPosition after)
    : change_(std::move(change)),
      before_(std::move(before)),
      after_(std::move(after)),
      bytes_(sizeof(UndoStep) + change_->Bytes() + BytesOf(before_) + BytesOf(after_)) {}

void UndoStep::Undo(TrackStore& store) {
    change_->Undo(store);
    // Comes after the entries are back, since Restore skips marked rows the store does not have.
    Restore(store, before_);
}

void UndoStep::Redo(TrackStore& store) {
    change_->Redo(store);
    Restore(store, after_);
}
