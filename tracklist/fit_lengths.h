#pragma once
#include <vector>

#include "platform/filesystem.h"
#include "tracklist/cached_info.h"
#include "tracklist/fit.h"
#include "tracklist/store.h"

// The entries' exact playing times, read from their files: the list's own
// times may be estimates, and a disc must hold by the real ones.
struct FitLengths {
    std::vector<FitItem> items;     // the entries timed, in list order
    std::vector<int32_t> untimed;   // the entries whose files could not be timed
    bool stopped = false;           // stopped by the progress; nothing to fit then
};

// Told every few entries how many were timed, and asked whether to go on.
// A file is looked up first, and not opened when the cache's record of it holds.
// Only the entries given (indices into the store, in list order) are timed.
FitLengths TimeEntries(const TrackStore& store, const std::vector<int32_t>& entries, FileSystem& files,
                       FitProgress* progress = nullptr, const InfoCache& cache = {});
