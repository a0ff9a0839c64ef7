#pragma once
#include <cstdint>
#include <vector>

// Counts at positions 0..size-1 with sums over a prefix and the search for the
// position where a prefix sum is reached, each in O(log size) (a Fenwick tree).
class CountTree {
public:
    explicit CountTree(int32_t size) : sums_(static_cast<size_t>(size) + 1, 0) {}

    // Makes the tree size positions long with a count of 1 at each, in O(size).
    void FillOnes(int32_t size) {
        sums_.resize(static_cast<size_t>(size) + 1);
        for (size_t i = 1; i < sums_.size(); ++i) sums_[i] = static_cast<int32_t>(i & (~i + 1));
    }

    void Add(int32_t at, int32_t delta) {
        for (size_t i = static_cast<size_t>(at) + 1; i < sums_.size(); i += i & (~i + 1)) sums_[i] += delta;
    }

    // Sum of the counts at positions 0..at-1.
    int32_t Below(int32_t at) const {
        int32_t sum = 0;
        for (size_t i = static_cast<size_t>(at); i > 0; i -= i & (~i + 1)) sum += sums_[i];
        return sum;
    }

    // The lowest position whose count is non-zero and has exactly nth
    // counts below it, for counts of 0 and 1 and nth below the total.
    int32_t FindNth(int32_t nth) const {
        size_t at = 0;
        size_t step = 1;
        while (step * 2 < sums_.size()) step *= 2;
        for (; step > 0; step /= 2) {
            if (at + step < sums_.size() && sums_[at + step] <= nth) {
                at += step;
                nth -= sums_[at];
            }
        }
        return static_cast<int32_t>(at);
    }

private:
    std::vector<int32_t> sums_;
};
