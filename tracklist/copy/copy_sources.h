#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "tracklist/store.h"

// A file of the list to copy: its entry, its path and its size.
struct CopySource {
    int32_t entry = 0;
    std::string path;
    uint64_t size = 0;
};

struct CopySources {
    std::vector<CopySource> found;  // in list order
    std::vector<int32_t> missing;   // the entries whose file is not there
    int32_t listCount = 0;          // the entries of the list
};

// The list's files looked up, each once.
CopySources FindCopySources(const TrackStore& store, FileSystem& files);
