/*
 * Picks the entry to play next by setting the store's current index; nothing here marks it as
 * played. The filtered form falls back on the unfiltered one when the filter is off or matches
 * nothing.
 */
#include "tracklist/next_entry.h"

#include <algorithm>
#include <vector>

bool NextEntry(TrackStore& store, bool random, RandomGenerator& generator) {
    const int32_t current = store.Current();
    if (!random) {
        // From -1 the next is 0; from 4 in a list of 5 it would be 5, so it wraps to 0.
        const bool inRange = current >= -1 && current + 1 < store.Count();
        store.SetCurrentIndex(inRange ? current + 1 : 0);
        return false;
    }
    const bool allPlayed = store.UnplayedCount() == 0;
    if (allPlayed) store.ClearPlayedMarks();
    // Counted again, since clearing the marks changes the number to draw from.
    const int32_t unplayed = store.UnplayedCount();
    store.SetCurrentIndex(unplayed > 0 ? store.NthUnplayed(generator.Below(unplayed)) : 0);
    return allPlayed;
}

bool NextEntry(TrackStore& store, const ListFilter& shown, bool random, RandomGenerator& generator) {
    const std::vector<uint32_t>& entries = shown.Matches();
    if (!shown.On() || entries.empty()) return NextEntry(store, random, generator);
    if (!random) {
        // The search needs Matches in rising order; the current entry need not be among them.
        const auto after = std::lower_bound(entries.begin(), entries.end(),
                                            static_cast<uint32_t>(std::max(0, store.Current() + 1)));
        store.SetCurrentIndex(static_cast<int32_t>(after == entries.end() ? entries.front() : *after));
        return false;
    }
    std::vector<uint32_t> unplayed;
    for (const uint32_t entry : entries)
        if (!store.Played(static_cast<int>(entry))) unplayed.push_back(entry);
    const bool allPlayed = unplayed.empty();
    // The marks go for the whole store, hidden entries included.
    if (allPlayed) store.ClearPlayedMarks();
    const std::vector<uint32_t>& among = allPlayed ? entries : unplayed;
    store.SetCurrentIndex(static_cast<int32_t>(among[generator.Below(static_cast<int32_t>(among.size()))]));
    return allPlayed;
}
