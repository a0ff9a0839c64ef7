#pragma once
#include <cstdint>
#include <string>

#include "platform/filesystem.h"
#include "tracklist/cached_info.h"
#include "tracklist/store.h"

// What a search reads from the window.
struct SearchOptions {
    std::string path;      // the directory to start from; empty searches nothing
    std::string rateText;  // the bit-rate field
    bool addSub = false;   // "Add Sub": display texts keep the directory
    bool upcaseDir = false;
    bool addMp3 = false;   // "Add MP3": the found files are added to the list
    bool exactTimes = false;  // "Exact times": each MP3 file's playing time read from the file
    bool allAudio = false;    // "All audio": every file the player plays, not MP3 files alone
    InfoCache cache{};        // what files told before; a file whose record matches is not opened
    // The most bytes of directory paths waiting to be searched: a tree may hold
    // more folders than the list holds files, and the waiting ones are kept in memory.
    size_t mostQueuedBytes = size_t(64) << 20;
};

// What a search found besides the entries themselves. "Files" are the ones it
// takes: MP3 files, or with All audio every audio file.
struct SearchOutcome {
    int32_t DirHead = 0;   // the directories searched after the first
    int filesLeftOut = 0;  // files that found the list full
    int dirsLeftOut = 0;   // directories that found the queue of those waiting full
    int controlNames = 0;  // files whose paths hold control characters
    int unicodeFiles = 0;  // files whose names have no UTF-8 form (an unpaired surrogate)
    int unicodeDirs = 0;   // directories whose names have no UTF-8 form
    int longFiles = 0;     // files whose paths are longer than kMaxPathLength
    int longDirs = 0;      // directories whose listing would be longer than kMaxPathLength
    int untimed = 0;       // files listed with 0 seconds: their reader found no length
    bool stopped = false;  // ended by its progress before every directory was searched
};

// Told between directories how far a search has come, and asked whether to go on.
class SearchProgress {
public:
    virtual ~SearchProgress() = default;
    // Before the list starts to change: whatever shows its rows stops showing them.
    virtual void Begin() {}
    // After a directory, while others remain: the entries in the list, their
    // seconds and the directories searched after the first so far. False
    // stops the search there.
    virtual bool Continue(int32_t entries, uint64_t seconds, int32_t dirsSearched) = 0;
};

// Adds a file found in dir (which ends in a backslash) as the search adds it:
// its display text by Add Sub and Upcase Dir, its duration read from the file
// by its reader for every format but MP3, and for MP3 estimated from its size
// at the rate (with Exact times, read from the file, the estimate only when
// the reader finds none), the total updated. A file listed with 0 seconds for
// want of a length is counted in `untimed`. False, and nothing added, when the
// list is full.
bool AddTimedEntry(TrackStore& store, FileSystem& files, const SearchOptions& options, const std::string& dir,
                  const FoundItem& item, int& untimed);

// Takes an audio file found in dir (which ends in a backslash) as the search
// takes each file it finds: added by AddTimedEntry, or counted in outcome when
// its name has no UTF-8 form, its path holds a control character or is too
// long, or the list is full.
void TakeFoundFile(TrackStore& store, FileSystem& files, const SearchOptions& options, const std::string& dir,
                  const FoundItem& item, SearchOutcome& outcome);

// The directory search: a breadth-first walk from options.path that collects
// every MP3 file (with All audio, every audio file) into the track list, replacing it unless options.addMp3.
// Files whose paths the state file cannot carry, whose names have no form in
// the ANSI code page or whose paths are too long are counted, not added; a
// directory named outside the code page is searched by its short name.
// With a progress, it reports to it between directories and may be stopped;
// what was found until then stays in the list.
SearchOutcome SearchAudioFiles(TrackStore& store, FileSystem& files, const SearchOptions& options,
                               SearchProgress* progress = nullptr);

// The "Dirs searched" label after a search: the directories searched after
// the first, and " (stopped)" when the user stopped the search.
std::string DirsSearchedText(const SearchOutcome& outcome);

// The box's text for the files listed with 0 seconds; empty when there are none.
std::string UntimedMessage(int untimed);

// The information box's text about what was left out and what could not be
// timed; empty when nothing was. The files the list had no room for are named
// audio files with All audio, MP3 files without.
std::string LeftOutMessage(const SearchOutcome& outcome, bool allAudio = false);
