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

// Writes the list, the options and the current position (at least 0) so that a
// failure leaves the previous file whole: in the ANSI code page when every path
// fits it, else in UTF-8 after a byte order mark. Throws RunError with the run time's text.
void SaveStateFile(const TrackStore& store, FileSystem& files, const CodePage& cp, const StateOptions& options);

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
