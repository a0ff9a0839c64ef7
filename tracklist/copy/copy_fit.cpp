/*
 * Works out in whole clusters which files go into the room a drive has. FitToRoom turns sizes and
 * room into clusters, then takes either the longest start of the list or the best fit. The best
 * fit counts in coarser units where needed, and BestBySize then fills what that rounding left
 * over.
 */
#include "tracklist/copy/copy_fit.h"

#include <algorithm>

#include "platform/random.h"
#include "tracklist/fit.h"

namespace {

// The best fit's table keeps a bit for each file and each unit of room.
constexpr uint64_t kCopyFitTableBits = uint64_t(16) << 20;
// A unit is one second of the fit, each file's units its whole seconds: its
// milliseconds stay within 32 bits.
constexpr uint64_t kMostCopyFitUnits = 4'000'000;

// With clusters of 4096 bytes, a size of 4097 gives 2; a size of 0 gives 0, raised to 1.
uint64_t ClustersOf(uint64_t size, uint64_t cluster) { return std::max<uint64_t>(1, (size + cluster - 1) / cluster); }

std::vector<size_t> LongestStart(const std::vector<uint64_t>& clusters, uint64_t room) {
    std::vector<size_t> chosen;
    uint64_t used = 0;
    // Ends at the first file that does not fit, even if a smaller one further on would.
    for (size_t i = 0; i < clusters.size() && used + clusters[i] <= room; ++i) {
        used += clusters[i];
        chosen.push_back(i);
    }
    return chosen;
}

// The clusters a unit of the best fit holds.
uint64_t UnitClusters(uint64_t roomClusters, size_t files) {
    const uint64_t byTable = kCopyFitTableBits / std::max<size_t>(files, 1) - 1;
    // For 1000 files the table allows 16777 - 1 = 16776 units, so a room of 1000000 clusters gets
    // units of 60 clusters, rounded up to stay within that limit.
    const uint64_t units = std::min(kMostCopyFitUnits, byTable);
    return std::max<uint64_t>(1, (roomClusters + units - 1) / units);
}

// The files the fit chooses, by their sizes in units rounded up.
std::vector<bool> BestByUnits(const std::vector<uint64_t>& clusters, uint64_t room) {
    const uint64_t unit = UnitClusters(room, clusters.size());
    // The room is rounded down and each file up, so a set that fits in units also fits in
    // clusters.
    const uint64_t units = room / unit;
    std::vector<FitItem> items;
    for (size_t i = 0; i < clusters.size(); ++i) {
        // A file larger than the room is capped at one unit too many: it still cannot fit, and at
        // most 4000001 * 1000 stays within 32 bits.
        const uint64_t need = std::min((clusters[i] + unit - 1) / unit, units + 1);
        items.push_back({static_cast<int32_t>(i), static_cast<uint32_t>(need * 1000)});
    }
    RandomGenerator unused;
    const FitPlan plan = FitToLength(items, {static_cast<uint32_t>(units), 0, 0, FitWay::Best}, unused);
    std::vector<bool> chosen(clusters.size());
    if (!plan.discs.empty())
        for (const int32_t i : plan.discs.front().entries) chosen[static_cast<size_t>(i)] = true;
    return chosen;
}

std::vector<size_t> BestBySize(const std::vector<uint64_t>& clusters, uint64_t room) {
    std::vector<bool> chosen = BestByUnits(clusters, room);
    uint64_t used = 0;
    for (size_t i = 0; i < clusters.size(); ++i)
        if (chosen[i]) used += clusters[i];
    std::vector<size_t> positions;
    for (size_t i = 0; i < clusters.size(); ++i) {
        // Rounding wastes room: at 60 clusters a unit, a file of 61 was counted as 120. Here the
        // files' own clusters decide.
        if (!chosen[i] && used + clusters[i] <= room) {
            chosen[i] = true;
            used += clusters[i];
        }
        if (chosen[i]) positions.push_back(i);
    }
    return positions;
}

}  // namespace

CopyRoom RoomOf(const DriveSpace& drive, uint64_t typedBytes) {
    const uint64_t bytes = typedBytes > 0 ? std::min(typedBytes, drive.freeBytes) : drive.freeBytes;
    return {bytes, drive.clusterBytes};
}

uint64_t ClusteredSize(uint64_t size, uint32_t clusterBytes) {
    // A cluster size of 0 counts as 1, as it is divided by.
    const uint64_t cluster = std::max<uint32_t>(clusterBytes, 1);
    return ClustersOf(size, cluster) * cluster;
}

std::vector<size_t> FitToRoom(const std::vector<uint64_t>& sizes, const CopyRoom& room, CopyFit way) {
    const uint64_t cluster = std::max<uint32_t>(room.clusterBytes, 1);
    std::vector<uint64_t> clusters;
    for (const uint64_t size : sizes) clusters.push_back(ClustersOf(size, cluster));
    // Rounded down, since a part of a cluster holds no file.
    const uint64_t roomClusters = room.bytes / cluster;
    return way == CopyFit::InOrder ? LongestStart(clusters, roomClusters) : BestBySize(clusters, roomClusters);
}
