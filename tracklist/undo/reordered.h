#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/undo/step_change.h"

// The entries put in another order (Reorder's): the order alone.
class Reordered : public StepChange {
public:
    explicit Reordered(std::vector<int32_t> order);
    void Undo(TrackStore& store) override;
    void Redo(TrackStore& store) override { store.Reorder(order_); }
    size_t Bytes() const override { return sizeof(Reordered) + order_.size() * sizeof(int32_t); }

private:
    std::vector<int32_t> order_;
};
