#pragma once
#include <cstdint>
#include <numeric>
#include <vector>

// How many entries were added at each rank 0..size-1, and how many below a
// rank. An add changes three counters; the count below sums three short rows of
// them (ranks in the rank's block of 64, blocks in its group of 4,096, groups).
class RankCounts {
public:
    explicit RankCounts(int32_t size)
        : ranks_(static_cast<size_t>(size)), blocks_(static_cast<size_t>(size / 64 + 1)),
          groups_(static_cast<size_t>(size / 4096 + 1)) {}

    void Add(int32_t rank) {
        ++ranks_[static_cast<size_t>(rank)];
        ++blocks_[static_cast<size_t>(rank / 64)];
        ++groups_[static_cast<size_t>(rank / 4096)];
    }

    int32_t Below(int32_t rank) const {
        return Sum(groups_, 0, rank / 4096) + Sum(blocks_, rank / 4096 * 64, rank / 64) +
               Sum(ranks_, rank / 64 * 64, rank);
    }

private:
    static int32_t Sum(const std::vector<int32_t>& counts, int32_t from, int32_t to) {
        return std::accumulate(counts.begin() + from, counts.begin() + to, 0);
    }

    std::vector<int32_t> ranks_, blocks_, groups_;
};
