#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/cached_info.h"
#include "tracklist/statefile/state_check.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/store.h"

// What a load gave back for the window besides the entries.
struct LoadedState {
    StateOptions options;             // the options shown before, with those the file holds and could convert
    std::optional<int32_t> position;  // the current position, when it converted
    std::vector<std::string> errors;  // conversion errors, in the order they were met
    int leftOut = 0;  // lines past the capacity that were looked up, the options line not counted
};

// The state file read, its options line taken, its entry lines waiting for their look-ups.
struct OpenedState {
    LoadedState state;
    std::string text;       // the file's text: UTF-8 after a byte order mark, else the ANSI code page's
    size_t entryLines = 0;  // the first lines of the text that are entries to look up
};

// Reads the state file: nothing (and the store untouched) when there is none.
// Else the store is emptied first, and RunError thrown when the file cannot be
// read; then it is given room for the entry lines. A list has at most as many entry lines as the store holds, and only
// that many are looked up: the lines past them are only counted. The last line
// is the options line unless it names a file (one look-up, with the rate and
// Exact times shown).
std::optional<OpenedState> OpenStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache = {});

// The whole load at once: the state file read into the store, estimating at the
// shown options' rate or, with Exact times, timing each file by its content,
// the texts shown by the options the file holds. Nothing (and the store
// untouched) when there is no state file.
std::optional<LoadedState> LoadStateFile(TrackStore& store, FileSystem& files, const CodePage& cp,
                                         const StateOptions& shown, bool exactTimes, const InfoCache& cache = {});

// How the entries of an opened state file are made: at the rate shown before the load, texts by the file's options.
StateEntryRules EntryRulesOf(const OpenedState& opened, const StateOptions& shown, bool exactTimes);

// The information box's text when entries of the saved list were left out; empty when none were.
std::string EntriesLeftOutMessage(int leftOut);
