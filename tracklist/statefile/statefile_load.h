#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/cached_info.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/store.h"

// What a load gave back for the window besides the entries.
struct LoadedState {
    StateOptions options;             // the options shown before, with those the file holds and could convert
    std::optional<int32_t> position;  // the current position, when it converted
    std::vector<std::string> errors;  // conversion errors, in the order they were met
    int leftOut = 0;  // lines past the MaxEntries that were looked up, the options line not counted
};

// Reads the state file into the store, estimating at the shown options' rate or,
// with Exact times, timing each file by its content: UTF-8 after a byte order mark,
// else the ANSI code page. Nothing (and the store untouched)
// when there is no state file; throws RunError when it exists but cannot be read.
std::optional<LoadedState> LoadStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache = {});

// The loaded display texts as the options show them: without the directory
// unless Add Sub, the directory upper-cased with Upcase Dir.
void ApplyDisplayOptions(TrackStore& store, bool addSub, bool upcaseDir);

// The information box's text when entries of the saved list were left out; empty when none were.
std::string EntriesLeftOutMessage(int leftOut);
