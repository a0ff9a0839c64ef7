#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "tracklist/search.h"
#include "tracklist/store.h"

// Play-list entries whose files were not found, looked for again by name in a
// folder the user picks: music moved to another folder or drive.

struct MissingEntry {
    std::string path;      // as the play list named it, made absolute
    int64_t seconds = -1;  // its #EXTINF or LengthN; -1 when unknown
    int32_t place = 0;     // where in the list it would have stood
};

// A file of the entry's name found in the search.
struct Candidate {
    std::string path;
    int64_t seconds = 0;  // its playing time as the list times it
};

constexpr int kAmbiguous = -2;

// The candidate that stands for the entry: the one whose folders match the
// most of the entry's trailing folders (letter case ignored); among those, the
// only one whose time is within 1 s of the entry's. -1 without candidates;
// kAmbiguous when a tie is left, which is not guessed.
int BestCandidate(const MissingEntry& entry, const std::vector<Candidate>& candidates);

struct MovedFile {
    int32_t place;
    std::string dir;  // ending in a backslash
    FoundItem item;
};

struct MovedSearch {
    std::vector<MovedFile> found;  // in the entries' order
    int ambiguous = 0;
    int32_t dirsSearched = 0;  // after the first
    bool stopped = false;
};

// Searches the folder and every folder below it for the missing entries'
// files by their names, letter case ignored, timing the candidates as the
// options say. With a progress, it reports to it between directories and may
// be stopped; what was found until then is kept.
MovedSearch FindMovedFiles(FileSystem& files, const std::string& folder, const std::vector<MissingEntry>& missing,
                           const SearchOptions& options, SearchProgress* progress);

// Adds the found files as a play list's entries, unplayed, each at its
// entry's place. Returns how many the list took.
int AddMovedFiles(TrackStore& store, FileSystem& files, const SearchOptions& options,
                  const std::vector<MovedFile>& found);

// "N of M found in FOLDER." and what was left out.
std::string MovedFilesMessage(int added, int missing, const MovedSearch& search, const std::string& folder);
