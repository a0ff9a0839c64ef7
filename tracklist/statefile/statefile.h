#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/store.h"
#include "tracklist/cached_info.h"

// The state file "MP3.CFG" beside the running executable.
std::string StateFilePath(FileSystem& files);

// True when something bears the path (one look-up; no wildcards).
bool PathExists(FileSystem& files, const std::string& path);

// Takes an entry line (path and flag): false when no file bears the path or the
// path cannot name one file (NamesOneFile), else true with its estimated seconds
// at the rate or, for a file that is not MP3 and with Exact times for one that
// is, its seconds read from the file as the search shows them (ShownSeconds).
// With a cache, a file read is looked up first, and not opened when its record holds.
bool StateLineSeconds(FileSystem& files, const std::string& line, const std::string& rateText, bool exactTimes,
                     uint64_t& seconds, const InfoCache& cache = {});

// The options the window keeps in the state file besides the list and the
// position: what the save writes and what the load gives back.
struct StateOptions {
    bool addSub = false;
    bool addMp3 = false;
    bool upcaseDir = false;
    bool random = false;
    std::string rateText;
};
