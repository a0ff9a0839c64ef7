/*
 * Takes back a reordering by applying the inverse of the kept order.
 */
#include "tracklist/undo/reordered.h"

#include <utility>

Reordered::Reordered(std::vector<int32_t> order) : order_(std::move(order)) {}

void Reordered::Undo(TrackStore& store) {
    std::vector<int32_t> back(order_.size());
    // Order {2, 0, 1} gives back {1, 2, 0}; each row must occur exactly once in it.
    for (size_t k = 0; k < order_.size(); ++k) back[static_cast<size_t>(order_[k])] = static_cast<int32_t>(k);
    store.Reorder(back);
}
