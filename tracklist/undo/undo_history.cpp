/*
 * Holds the steps in one deque, split at done_ into done and taken back, with a byte total that
 * follows each push and drop.
 */
#include "tracklist/undo/undo_history.h"

#include <utility>

void UndoHistory::Push(UndoStep step) {
    // Steps taken back go first, so that done_ equals the size and DropOldest meets only done
    // steps.
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
    while (!steps_.empty() && (steps_.size() >= kMaxSteps || bytes_ + step.Bytes() > maxBytes_)) DropOldest();
    bytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

std::vector<int32_t> UndoHistory::Undo(TrackStore& store) {
    UndoStep& step = steps_[--done_];
    step.Undo(store);
    return step.SelectedBefore();
}

void UndoHistory::Redo(TrackStore& store) { steps_[done_++].Redo(store); }

void UndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
}

void UndoHistory::DropOldest() {
    bytes_ -= steps_.front().Bytes();
    steps_.pop_front();
    --done_;
}
