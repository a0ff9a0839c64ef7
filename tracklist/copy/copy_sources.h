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
    int32_t row = 0;  // its place in the list as shown: the entry's without a filter
};

struct CopySources {
    std::vector<CopySource> found;  // in list order
    std::vector<int32_t> missing;   // the entries whose file is not there
    int32_t listCount = 0;          // the entries of the list
};

// The list's files looked up, each once.
CopySources FindCopySources(const TrackStore& store, FileSystem& files);
// Those of the entries given (indices into the store, in list order): the list as it is shown.
CopySources FindCopySources(const TrackStore& store, const std::vector<int32_t>& entries, FileSystem& files);
