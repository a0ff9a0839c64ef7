/*
 * Brings saved entry lines into the track store through two independent readers over one text. The
 * listing reader goes first and uses only cached records; once it stops, the checking reader
 * starts again from the top with real look-ups, correcting or removing what was listed and adding
 * the rest. The counts of listed and checked lines decide which of the two cases a line falls
 * under, and row_ ties a checked line to its row in the store.
 */
#include "tracklist/statefile/state_check.h"

#include <utility>

#include "platform/text_path.h"
#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/text.h"

namespace {

// An entry line's path: the line without its flag; empty when there is no path before the flag.
std::string LinePath(const std::string& line) { return line.size() < 2 ? std::string() : line.substr(0, line.size() - 1); }

// What the cache last knew of the file: the seconds the entry is listed with until its file is looked up.
uint64_t KnownSeconds(const CachedFile& kept, const std::string& path, const StateEntryRules& rules) {
    const uint64_t estimate = EstimateTruncated(kept.size, rules.rateText);
    return TimedByReader(path, rules.exactTimes) ? ShownSeconds(InfoOfRecord(kept), path, estimate) : estimate;
}

}  // namespace

std::string StateEntryText(const std::string& path, uint64_t seconds, bool played, const StateEntryRules& rules) {
    std::string text = path + EntryDuration(seconds) + (played ? PlayedMarker : "");
    if (!rules.addSub)
        StripDirectory(text);
    else if (rules.upcaseDir)
        UpcaseDirectory(text);
    return text;
}

StateCheck::StateCheck(std::string text, size_t entryLines, StateEntryRules rules)
    : text_(std::move(text)), lines_(entryLines), rules_(std::move(rules)), listingDone_(entryLines == 0) {}

// Rounds down, so 100 shows only when every line is checked: 511 of 512 gives 99. An empty list
// counts as complete, which also avoids a division by zero.
int StateCheck::Percent() const { return lines_ == 0 ? 100 : static_cast<int>(checked_ * 100 / lines_); }

// The line, less its flag, becomes the entry's path.
void StateCheck::Add(TrackStore& store, std::string&& line, uint64_t seconds) const {
    const bool played = line.back() == 'A';
    std::string path = std::move(line);
    path.pop_back();
    std::string text = StateEntryText(path, seconds, played, rules_);
    if (!store.Add(std::move(path), std::move(text), seconds)) return;
    if (played)
        store.Mark(store.Count() - 1);
    else
        store.Unmark(store.Count() - 1);
}

bool StateCheck::ListNext(TrackStore& store, const InfoCache& cache) {
    std::string line = listing_.ReadLine();
    const std::string path = LinePath(line);
    const CachedFile* kept = cache.cache && NamesOneFile(path) ? cache.cache->Kept(path) : nullptr;
    if (!kept) {
        // The unknown line is not counted in listed_, so the checking reader later meets it as the
        // first line without a row.
        listingDone_ = true;
        return false;
    }
    Add(store, std::move(line), KnownSeconds(*kept, path, rules_));
    listingDone_ = ++listed_ == lines_;
    return true;
}

void StateCheck::CheckNext(TrackStore& store, FileSystem& files, const InfoCache& cache, std::vector<int32_t>& gone) {
    std::string line = checking_.ReadLine();
    uint64_t seconds = 0;
    const bool found = StateLineSeconds(files, line, rules_.rateText, rules_.exactTimes, seconds, cache);
    // Lines past the listed ones have no row yet: with three listed, the fourth check compares 3
    // with 3 and adds its line if the file is there.
    if (checked_++ >= listed_) {
        if (found) Add(store, std::move(line), seconds);
        return;
    }
    const int32_t row = row_++;
    if (!found)
        gone.push_back(row);
    else if (seconds != store.Seconds(row))
        store.Retime(row, seconds, StateEntryText(store.Path(row), seconds, store.Played(row), rules_));
}

std::vector<int32_t> StateCheck::Continue(TrackStore& store, FileSystem& files, const InfoCache& cache,
                                          const SliceLeft& more) {
    std::vector<int32_t> gone;
    do {
        for (size_t n = 0; n < kChunk && !Done(); ++n)
            if (listingDone_ || !ListNext(store, cache)) CheckNext(store, files, cache, gone);
    } while (!Done() && more());
    uint64_t goneSeconds = 0;
    // Summed before the removal, while the numbers in gone still name their own rows.
    for (const int32_t row : gone) goneSeconds += store.Seconds(row);
    store.RemoveRows(gone);
    store.RestoreCurrent(store.Current(), store.CurrentPath(), store.TotalSeconds() - goneSeconds);
    // Every gone row lay before row_, so the next row to check moves up by as many: 10 with two
    // gone becomes 8.
    row_ -= static_cast<int32_t>(gone.size());
    return gone;
}
