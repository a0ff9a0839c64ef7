#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "tracklist/undo/step_change.h"

// Any other change of the entries: the run of them that changed, between the
// entries that stayed as they were before and after it. It keeps the other
// side of that run, which taking the step back or doing it again exchanges
// with the list's.
class Spliced : public StepChange {
public:
    Spliced(int32_t at, int32_t length, std::vector<StoredEntry> other, size_t bytes);
    void Undo(TrackStore& store) override { Exchange(store); }
    void Redo(TrackStore& store) override { Exchange(store); }
    size_t Bytes() const override { return bytes_; }

private:
    void Exchange(TrackStore& store);

    int32_t at_;
    int32_t length_;  // of the run in the list
    std::vector<StoredEntry> other_;
    size_t bytes_;
};

// A copy of the entries before a change, and the change they went through.
class EntriesBefore {
public:
    explicit EntriesBefore(const TrackStore& store);
    // None when the entries are as they were.
    std::unique_ptr<StepChange> ChangeTo(const TrackStore& store);

private:
    std::vector<StoredEntry> entries_;
};
