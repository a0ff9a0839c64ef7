#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/duplicates.h"
#include "tracklist/undo/removed_rows.h"
#include "tracklist/undo/step_change.h"

// Copies of files removed ("Remove duplicates"): the copies removed as a
// delete removes rows, and the entries that stayed and took a copy's played mark.
class FoldedRows : public StepChange {
public:
    explicit FoldedRows(DuplicatesRemoved removed);
    void Undo(TrackStore& store) override;
    void Redo(TrackStore& store) override;
    size_t Bytes() const override { return removed_.Bytes() + marked_.size() * sizeof(int32_t); }

private:
    RemovedRows removed_;
    std::vector<int32_t> marked_;  // places in the list without the copies
};
