#pragma once
#include <cstdint>
#include <string>

#include "platform/filesystem.h"
#include "tracklist/audio/audio_info.h"
#include "tracklist/times_cache.h"

// The cache the readers' findings go through, and the day it dates its records by.
struct InfoCache {
    TimesCache* cache = nullptr;  // none: every file is read
    uint32_t today = 0;
    // The caller needs every text of the tags: a record that holds the title
    // and artist alone (one of a version 1 cache) is as none, and the file is read again.
    bool wholeTags = false;
};

// What a record of the cache says the readers found.
AudioInfo InfoOfRecord(const CachedFile& kept);

// What the reader of its format finds in the file the path names (item: what
// the file system reported for it, its size and time of last write): from the
// cache when it holds a record of that size and time (with all of the tags,
// where `use` asks for them), else read from the file and put in the cache.
// No duration and no tags when the file cannot be opened (nothing is kept then).
AudioInfo CachedFileInfo(FileSystem& files, const std::string& path, const FoundItem& item, const InfoCache& use);
