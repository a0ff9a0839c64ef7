#pragma once
#include <cstdint>
#include <vector>

// The entries not played yet, counted and found by their rank among
// themselves in logarithmic time (a Fenwick tree over the unplayed marks), so
// that random play picks among them without passing over the played ones.
class UnplayedIndex {
public:
    // From the marks of the first count entries.
    void Rebuild(const std::vector<uint8_t>& played, int32_t count);
    int32_t Count() const { return unplayed_; }
    // Entry i, one of those it was built from, was marked or unmarked.
    void Mark(int32_t i, bool played);
    // The entry that is the r-th unplayed one (from 0), for r below Count().
    int32_t Nth(int32_t r) const;

private:
    std::vector<int32_t> tree_;  // tree_[k] counts the unplayed entries of a run ending at entry k - 1
    int32_t unplayed_ = 0;
};
