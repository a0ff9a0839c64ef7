#pragma once
#include <cstddef>
#include <memory>

#include "tracklist/undo/list_position.h"
#include "tracklist/undo/step_change.h"

// One change of the list that Undo takes back: what it did to the entries and
// where the list stood before and after it.
class UndoStep {
public:
    UndoStep(std::unique_ptr<StepChange> change, ListPosition before, ListPosition after);
    void Undo(TrackStore& store);
    void Redo(TrackStore& store);
    size_t Bytes() const { return bytes_; }
    const StepChange& Change() const { return *change_; }
    // The entries selected before the step, which its Undo selects again.
    const std::vector<int32_t>& SelectedBefore() const { return before_.selected; }

private:
    std::unique_ptr<StepChange> change_;
    ListPosition before_;
    ListPosition after_;
    size_t bytes_;
};
