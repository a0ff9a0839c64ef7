#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/undo/step_change.h"

// Entries deleted: they and the rows they stood at, nothing of what stayed.
class RemovedRows : public StepChange {
public:
    // The entries RemoveRows took from the rows (ascending).
    RemovedRows(std::vector<int32_t> rows, std::vector<StoredEntry> entries);
    void Undo(TrackStore& store) override;
    void Redo(TrackStore& store) override;
    size_t Bytes() const override { return bytes_; }

private:
    std::vector<int32_t> rows_;
    std::vector<StoredEntry> entries_;  // empty while they are back in the list
    size_t bytes_;
};
