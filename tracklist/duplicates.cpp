/*
 * Drops each entry whose path, resolved and compared without regard to case, an earlier entry
 * already has. FirstOfEachFile maps entries to their first occurrence; RemoveDuplicates records
 * what goes while the old positions still hold, has the store fold the copies, then translates
 * positions through placeOf.
 */
#include "tracklist/duplicates.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "platform/text_path.h"
#include "tracklist/playlist/playlist_paths.h"

namespace {

// For each entry, the first entry that names its file (itself when none before it does).
std::vector<int32_t> FirstOfEachFile(const TrackStore& store) {
    const auto count = static_cast<size_t>(store.Count());
    // A deque because the map's keys are views into these strings: growing at the end leaves its
    // elements where they are, while a vector would move them.
    std::deque<std::string> resolved;  // the paths that "." and ".." or "/" change, worked out
    std::unordered_map<std::string_view, int32_t, NoCaseHash, NoCaseEqual> firstOf(count);
    std::vector<int32_t> sameAs(count);
    for (int32_t i = 0; i < store.Count(); ++i) {
        std::string_view key = store.Path(i);
        if (!IsResolvedPath(key)) key = resolved.emplace_back(ResolveEntryPath(store.Path(i), std::string()));
        // emplace keeps an entry already under the key, so for files A, B, A this gives 0, 1, 0.
        sameAs[i] = firstOf.emplace(key, i).first->second;
    }
    return sameAs;
}

}  // namespace

DuplicatesRemoved RemoveDuplicates(TrackStore& store) {
    const std::vector<int32_t> sameAs = FirstOfEachFile(store);
    DuplicatesRemoved outcome;
    std::vector<int32_t> marked;  // the first entries, before, that a copy's mark reaches
    for (int32_t i = 0; i < store.Count(); ++i) {
        if (sameAs[i] == i) continue;
        outcome.rows.push_back(i);
        outcome.entries.push_back(store.Entry(i));
        if (store.Played(i) && !store.Played(sameAs[i])) marked.push_back(sameAs[i]);
    }
    outcome.removed = static_cast<int>(outcome.rows.size());
    if (outcome.removed == 0) return outcome;
    outcome.placeOf = store.Fold(sameAs);
    // Two played copies of one unplayed entry list it twice; sorting brings the repeats together
    // for unique.
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    for (const int32_t first : marked) outcome.marked.push_back(outcome.placeOf[first]);
    return outcome;
}

std::string DuplicatesMessage(int removed) {
    if (removed == 0) return "No file is in the list twice: nothing was removed.";
    return std::to_string(removed) + (removed == 1 ? " duplicate entry was removed." : " duplicate entries were removed.");
}
