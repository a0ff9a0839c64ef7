#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file_copier.h"

// Which files go to a drive with so much room. A file takes whole clusters
// there, at least one.

enum class CopyFit {
    InOrder,     // "Only what fits": the longest start of the list that fits
    BestBySize,  // "Best fit by size": the set with the largest total that fits, in list order
};

struct CopyRoom {
    uint64_t bytes = 0;
    uint32_t clusterBytes = 1;
};

// The drive's free space, or the size typed for the device (0: none typed)
// where that is less; the drive's clusters either way.
CopyRoom RoomOf(const DriveSpace& drive, uint64_t typedBytes);

// The bytes a file of this size takes: whole clusters, at least one.
uint64_t ClusteredSize(uint64_t size, uint32_t clusterBytes);

// The positions of the files, by their sizes, that go, in order. The best
// fit is the fit's dynamic programme (FitToLength) over units of whole
// clusters: one cluster each while the table that takes stays small, else as
// many as keep it so; then the files left out that still fit by their own
// clusters are taken, in list order.
std::vector<size_t> FitToRoom(const std::vector<uint64_t>& sizes, const CopyRoom& room, CopyFit way);
