#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The room the copies' names take in their folders, beyond the files' own
// clusters, as FAT32 keeps them: 32 bytes for each name and 32 more for each
// 13 UTF-16 units of it, two more entries ("." and "..") in each new folder,
// each folder's entries in whole clusters. The paths are below the folder
// copied to.
uint64_t FolderEntriesSize(const std::vector<std::string>& paths, uint32_t clusterBytes);
