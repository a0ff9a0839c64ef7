#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/duplicates.h"
#include "tracklist/undo/step_change.h"

// Copies of files removed ("Remove duplicates"): they and the rows they stood
// at, and the entries that stayed and took a copy's played mark.
class FoldedRows : public StepChange {
public:
    explicit FoldedRows(DuplicatesRemoved removed);
    void Undo(TrackStore& store) override;
    void Redo(TrackStore& store) override;
    size_t Bytes() const override { return bytes_; }

private:
    std::vector<int32_t> rows_;
    std::vector<StoredEntry> entries_;  // empty while they are back in the list
    std::vector<int32_t> marked_;       // places in the list without the copies
    size_t bytes_;
};
