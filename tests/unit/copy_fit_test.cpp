// Which files go to a drive: the longest start of the list that fits, or the
// best fit by size, each file taking whole clusters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tests/support/fit_exhaustive.h"
#include "tracklist/copy/copy_fit.h"

namespace {

std::vector<uint64_t> ClustersOf(const std::vector<uint64_t>& sizes, uint32_t cluster) {
    std::vector<uint64_t> clusters;
    for (const uint64_t size : sizes) clusters.push_back(ClusteredSize(size, cluster) / cluster);
    return clusters;
}

uint64_t TotalOf(const std::vector<uint64_t>& clusters, const std::vector<size_t>& chosen) {
    uint64_t total = 0;
    for (const size_t i : chosen) total += clusters[i];
    return total;
}

bool InListOrder(const std::vector<size_t>& chosen) {
    return std::adjacent_find(chosen.begin(), chosen.end(), std::greater_equal<size_t>()) == chosen.end();
}

}  // namespace

TEST(CopyFit, EachWayOnListsWorkedByHand) {
    const struct {
        const char* what;
        std::vector<uint64_t> sizes;
        CopyRoom room;
        std::vector<size_t> inOrder;
        std::vector<size_t> best;
    } cases[] = {
        {"all fit", {1000, 2000}, {10000, 1}, {0, 1}, {0, 1}},
        {"in order stops at the first that does not fit", {3000, 8000, 1000}, {10000, 1}, {0}, {1, 2}},
        {"the best fit is no greedy one", {6000, 5000, 5000}, {10000, 1000}, {0}, {1, 2}},
        {"the best fit fills up with later files", {9000, 2000, 1000}, {10000, 1000}, {0}, {0, 2}},
        {"sizes rounded up to whole clusters", {4097, 4096}, {12288, 4096}, {0, 1}, {0, 1}},
        {"a cluster short", {4097, 4096}, {12287, 4096}, {0}, {0}},
        {"an empty file takes a cluster", {0, 0, 0}, {8192, 4096}, {0, 1}, {0, 1}},
        {"no room", {1, 1}, {4095, 4096}, {}, {}},
        {"no files", {}, {4096, 4096}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitToRoom(c.sizes, c.room, CopyFit::InOrder), c.inOrder);
        EXPECT_EQ(FitToRoom(c.sizes, c.room, CopyFit::BestBySize), c.best);
    }
}

// The best fit against every subset of small lists: the same largest total of
// clusters, never over the room, in list order.
TEST(CopyFit, BestBySizeEqualsTheExhaustiveOptimum) {
    std::mt19937 random(11);
    const uint32_t clusterSizes[] = {512, 4096, 32768};
    for (int round = 0; round < 300; ++round) {
        std::vector<uint64_t> sizes(random() % 13);
        for (uint64_t& size : sizes) size = random() % 300'000;
        const CopyRoom room{random() % 1'500'000, clusterSizes[random() % 3]};
        const std::vector<size_t> chosen = FitToRoom(sizes, room, CopyFit::BestBySize);
        const std::vector<uint64_t> clusters = ClustersOf(sizes, room.clusterBytes);
        ASSERT_EQ(TotalOf(clusters, chosen), ExhaustiveBestTotal(clusters, room.bytes / room.clusterBytes, 0))
            << "round " << round;
        ASSERT_TRUE(InListOrder(chosen)) << "round " << round;
    }
}

// A list too long for a table of one bit per file and cluster is fitted in
// larger units: still within the room, at least as full as the list taken in
// order, and no file left out that would still fit.
TEST(CopyFit, ALongListOnALargeDriveFillsIt) {
    std::mt19937 random(5);
    std::vector<uint64_t> sizes(1000);
    for (uint64_t& size : sizes) size = 2'000'000 + random() % 8'000'000;
    const CopyRoom room{4'000'000'000, 32768};
    const std::vector<uint64_t> clusters = ClustersOf(sizes, room.clusterBytes);
    const uint64_t roomClusters = room.bytes / room.clusterBytes;
    const std::vector<size_t> chosen = FitToRoom(sizes, room, CopyFit::BestBySize);
    const uint64_t total = TotalOf(clusters, chosen);
    EXPECT_TRUE(InListOrder(chosen));
    EXPECT_LE(total, roomClusters);
    EXPECT_GE(total, TotalOf(clusters, FitToRoom(sizes, room, CopyFit::InOrder)));
    for (size_t i = 0; i < sizes.size(); ++i)
        if (!std::binary_search(chosen.begin(), chosen.end(), i)) EXPECT_GT(clusters[i], roomClusters - total) << i;
}

TEST(CopyFit, TheRoomIsTheFreeSpaceOrTheTypedSizeWhereThatIsLess) {
    const struct {
        uint64_t typed;
        uint64_t bytes;
    } cases[] = {{0, 5'000'000}, {4'000'000, 4'000'000}, {9'000'000, 5'000'000}};
    for (const auto& c : cases) {
        const CopyRoom room = RoomOf({5'000'000, 16384}, c.typed);
        EXPECT_EQ(room.bytes, c.bytes) << c.typed;
        EXPECT_EQ(room.clusterBytes, 16384u) << c.typed;
    }
}
