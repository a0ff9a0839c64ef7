#pragma once
#include <cstddef>
#include <deque>

#include "tracklist/undo/undo_step.h"

// The steps that can be taken back, the last done last, and those taken back
// that can be done again. It keeps the last kMaxSteps steps while their bytes
// stay within its bound; a new step drops the oldest ones to make room, and is
// kept itself whatever its size.
class UndoHistory {
public:
    static constexpr size_t kMaxSteps = 1000;
    static constexpr size_t kMaxBytes = size_t{256} << 20;

    explicit UndoHistory(size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    // A new change: the steps taken back can no longer be done again.
    void Push(UndoStep step);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Only when they can. Undo returns the entries selected before the step.
    std::vector<int32_t> Undo(TrackStore& store);
    void Redo(TrackStore& store);
    void Clear();

    size_t Steps() const { return steps_.size(); }
    // The steps' own estimate of what they keep.
    size_t Bytes() const { return bytes_; }

private:
    void DropOldest();

    std::deque<UndoStep> steps_;
    size_t done_ = 0;  // the steps before it are done, those from it on taken back
    size_t bytes_ = 0;
    size_t maxBytes_;
};
