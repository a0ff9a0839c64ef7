#pragma once
#include <cstdint>
#include <string>

#include "platform/random.h"
#include "platform/run_error.h"
#include "tracklist/find/list_filter.h"
#include "tracklist/next_entry.h"
#include "tracklist/store.h"

// The list as playback asks and tells it. Playback speaks of entries: it
// plays them, marks them, makes one current and moves on to the next; the
// window speaks of the rows it shows, fewer of them while a filter is on.
// Here one becomes the other, so that playback takes rows and hands rows back.
class PlaybackList {
public:
    PlaybackList(TrackStore& store, const ListFilter& shown) : store_(store), shown_(shown) {}

    int32_t Count() const { return store_.Count(); }
    // The rows the window shows.
    int32_t Rows() const { return shown_.Rows(store_.Count()); }
    // The entry a row shows; -1 for a row outside them.
    int32_t EntryAt(int row) const { return shown_.EntryAt(row, store_.Count()); }
    // The row that shows the entry; -1 when none does.
    int32_t RowShowing(int32_t entry) const { return shown_.RowShowing(entry, store_.Count()); }

    int32_t Current() const { return store_.Current(); }
    // Every entry as listed, for what is left to play.
    const TrackStore& Entries() const { return store_; }
    const std::string& CurrentPath() const { return store_.CurrentPath(); }
    const std::string& Path(int32_t entry) const { return store_.Path(entry); }

    // Marks the entry as played; an entry outside the list is the list's error.
    void Mark(int32_t entry) {
        if (!store_.HasRow(entry)) throw ListIndexError(entry);
        store_.Mark(entry);
    }
    void Unmark(int32_t entry) { store_.Unmark(entry); }
    // The entry becomes the current one; none (-1) leaves no current path.
    void MakeCurrent(int32_t entry) { store_.SelectCurrent(entry); }
    // The current entry moves on among the entries shown (NextEntry): true
    // when every row must be shown again, their marks cleared.
    bool MoveOn(bool random, RandomGenerator& generator) { return NextEntry(store_, shown_, random, generator); }

private:
    TrackStore& store_;
    const ListFilter& shown_;
};
