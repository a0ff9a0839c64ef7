#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tracklist/find/find_entry.h"
#include "tracklist/find/find_query.h"
#include "tracklist/slice_left.h"
#include "tracklist/store.h"

// The tags known for a file; none when nothing is known of it.
using TagsOfPath = std::function<const TagTexts*(const std::string& path)>;

// The filter typed above the list: which entries the list shows while it is
// on, in the list's order. The entries are folded for it as it reaches them,
// once for every query typed until the list changes (the filter going off
// keeps them); a long list is filtered
// a slice of time at a time (Continue), so that a new query drops what the old
// one had left to do.
class ListFilter {
public:
    // Entries filtered between two looks at the slice's time: a slice filters
    // at least this many whatever it answers.
    static constexpr int32_t kChunk = 4096;

    bool On() const { return on_; }
    // The whole list has been filtered.
    bool Done() const { return !on_ || next_ >= static_cast<size_t>(count_); }
    // Why the query matches nothing: the term that could not be read; empty when it could.
    const std::string& Error() const { return query_.error; }

    // The query as typed: an empty one (spaces only) turns the filter off.
    // Filters the first slice.
    void Type(const std::string& typed, const TrackStore& store, const TagsOfPath& tags, const SliceLeft& more);
    // The list changed: the same query from its first entry, each entry folded again.
    void Refresh(const TrackStore& store, const TagsOfPath& tags, const SliceLeft& more);
    // The next slice; nothing when Done.
    void Continue(const TrackStore& store, const TagsOfPath& tags, const SliceLeft& more);

    // The rows shown: the matches found so far, or all entries when the filter is off.
    int32_t Rows(int32_t all) const { return on_ ? static_cast<int32_t>(shown_.size()) : all; }
    // The entry a row shows; -1 for a row outside them.
    int32_t EntryAt(int32_t row, int32_t all) const;
    // The row that shows the entry, or the first shown entry after it, or the
    // last row when none is; -1 for no entry (-1) or no rows.
    int32_t RowOf(int32_t entry, int32_t all) const;
    // The seconds of the matches found so far.
    uint64_t ShownSeconds() const { return shownSeconds_; }
    // The matches found so far, in the list's order; none when the filter is off.
    const std::vector<uint32_t>& Matches() const { return shown_; }
    // The row that shows the entry; -1 when none does.
    int32_t RowShowing(int32_t entry, int32_t all) const;
    // The entries shown, in order: all of them when the filter is off.
    std::vector<int32_t> ShownEntries(int32_t all) const;

private:
    void Restart();
    void FilterChunk(const TrackStore& store, const TagsOfPath& tags);

    bool on_ = false;
    FindQuery query_;
    std::vector<FoldedEntry> folded_;
    int32_t count_ = 0;  // the entries of the list being filtered
    size_t next_ = 0;    // the first entry not yet filtered
    std::vector<uint32_t> shown_;
    uint64_t shownSeconds_ = 0;
};
