#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "tracklist/cached_info.h"
#include "tracklist/slice_left.h"
#include "tracklist/statefile/statefile_lines.h"
#include "tracklist/store.h"

// How the saved list's entries are made: timed at the rate shown when the
// load began (or by their readers with Exact times), their texts shown by the
// options the file holds.
struct StateEntryRules {
    std::string rateText;
    bool exactTimes = false;
    bool addSub = true;
    bool upcaseDir = true;
};

// The saved list's entry lines brought into the list a slice at a time. First,
// from the top, every line whose file the times cache knows is listed with what
// the cache last knew of it, up to the first line it does not know. Then every
// line is checked against its file, in order: a listed entry whose file is gone
// leaves the list, one whose time changed is shown with its new time and the
// total follows, and a line not listed yet is added when its file is there.
// Without the cache, the list grows as the check goes.
class StateCheck {
public:
    // Lines listed or checked between two looks at the slice's time.
    static constexpr size_t kChunk = 512;

    // text: the state file's text, kept until the check ends; its first
    // entryLines lines are the entries.
    StateCheck(std::string text, size_t entryLines, StateEntryRules rules);
    StateCheck(const StateCheck&) = delete;
    StateCheck& operator=(const StateCheck&) = delete;

    bool Done() const { return checked_ >= lines_; }
    // How much of the check is done, in whole percent of the lines.
    int Percent() const;
    // The next slice: at least kChunk lines, more while the slice lasts.
    // Returns the rows of the entries that left the list, ascending, as they
    // were numbered before it.
    std::vector<int32_t> Continue(TrackStore& store, FileSystem& files, const InfoCache& cache, const SliceLeft& more);

private:
    // Lists the next line from the cache; false, and the listing over, when the cache does not know its file.
    bool ListNext(TrackStore& store, const InfoCache& cache);
    void CheckNext(TrackStore& store, FileSystem& files, const InfoCache& cache, std::vector<int32_t>& gone);
    void Add(TrackStore& store, std::string&& line, uint64_t seconds) const;

    const std::string text_;
    const size_t lines_;
    const StateEntryRules rules_;
    TextLineReader listing_{text_.data(), text_.size()};
    TextLineReader checking_{text_.data(), text_.size()};
    bool listingDone_ = false;
    size_t listed_ = 0;   // lines listed from the cache, the first of the list
    size_t checked_ = 0;  // lines checked
    int32_t row_ = 0;     // the row of the next listed line to check
};

// The text an entry of the saved list shows: its path (by the rules' options)
// and duration, and the played marker when it is marked.
std::string StateEntryText(const std::string& path, uint64_t seconds, bool played, const StateEntryRules& rules);
