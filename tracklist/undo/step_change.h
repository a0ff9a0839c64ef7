#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tracklist/store.h"

// What one step did to the list's entries, kept so that it can be taken back
// and done again. Each kind keeps only what it changed.
class StepChange {
public:
    virtual ~StepChange() = default;
    virtual void Undo(TrackStore& store) = 0;
    virtual void Redo(TrackStore& store) = 0;
    // The bytes it holds, done or undone, estimated when it was made.
    virtual size_t Bytes() const = 0;
};
