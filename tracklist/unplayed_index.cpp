/*
 * Builds the tree in one pass, updates it by walking up, and finds a rank by walking down in
 * halving steps.
 */
#include "tracklist/unplayed_index.h"

#include <cstddef>

void UnplayedIndex::Rebuild(const std::vector<uint8_t>& played, int32_t count) {
    tree_.assign(static_cast<size_t>(count) + 1, 0);
    unplayed_ = 0;
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t one = played[static_cast<size_t>(k - 1)] ? 0 : 1;
        unplayed_ += one;
        tree_[k] += one;
        // The count at k is complete by now and goes on to the next run holding it, as from 6 to
        // 8.
        const int32_t up = k + (k & -k);
        if (up <= count) tree_[up] += tree_[k];
    }
}

void UnplayedIndex::Mark(int32_t i, bool played) {
    // The mark must really have changed: telling the same one twice would shift the counts twice.
    const int32_t change = played ? -1 : 1;
    unplayed_ += change;
    const int32_t n = static_cast<int32_t>(tree_.size()) - 1;
    for (int32_t k = i + 1; k <= n; k += k & -k) tree_[k] += change;
}

int32_t UnplayedIndex::Nth(int32_t r) const {
    const int32_t n = static_cast<int32_t>(tree_.size()) - 1;
    int32_t step = 1;
    while (step * 2 <= n) step *= 2;
    int32_t at = 0;  // entries before the one sought
    for (; step > 0; step /= 2) {
        // With entries 0 and 2 of four played, Nth(1) refuses step 4 (2 unplayed), takes step 2 (r
        // becomes 0) and step 1, and returns 3.
        if (at + step <= n && tree_[at + step] <= r) {
            at += step;
            r -= tree_[at];
        }
    }
    return at;
}
