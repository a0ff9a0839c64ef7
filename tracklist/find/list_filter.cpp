/*
 * Keeps the list of matching entries up to date as the query or the list changes. Typing or
 * refreshing resets the results and runs a first slice, and later calls to Continue take up from
 * next_ until the list is done. Folded entries are cached by index, apart from the results, so a
 * new query reuses them; this holds only if Refresh is called whenever entries or their tags
 * change.
 */
#include "tracklist/find/list_filter.h"

#include <algorithm>

#include "tracklist/find/find_match.h"

namespace {

bool OnlySpaces(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

void ListFilter::Restart() {
    next_ = 0;
    shown_.clear();
    shownSeconds_ = 0;
}

void ListFilter::Type(const std::string& typed, const TrackStore& store, const TagsOfPath& tags,
                      const SliceLeft& more) {
    on_ = !OnlySpaces(typed);
    Restart();
    if (!on_) {  // the folded entries stay for the next query until the list changes
        query_ = {};
        return;
    }
    query_ = ReadFindQuery(typed);
    Continue(store, tags, more);
}

void ListFilter::Refresh(const TrackStore& store, const TagsOfPath& tags, const SliceLeft& more) {
    // Dropped even while the filter is off, or the next query would be matched against the old
    // list's texts.
    folded_.clear();
    count_ = store.Count();
    if (!on_) return;
    Restart();
    Continue(store, tags, more);
}

void ListFilter::Continue(const TrackStore& store, const TagsOfPath& tags, const SliceLeft& more) {
    count_ = store.Count();
    if (Done()) return;
    if (!query_.error.empty()) {  // a query that cannot be read matches nothing
        next_ = static_cast<size_t>(count_);
        return;
    }
    // The chunk comes before the question, so each call makes progress even when the time is
    // already used up.
    do FilterChunk(store, tags);
    while (!Done() && more());
}

void ListFilter::FilterChunk(const TrackStore& store, const TagsOfPath& tags) {
    const size_t end = std::min(next_ + kChunk, static_cast<size_t>(count_));
    static const TagTexts kNoTags;
    // Starts at what is already folded, which may be past next_ after a new query; then nothing is
    // folded here.
    for (size_t i = folded_.size(); i < end; ++i) {
        const auto entry = static_cast<int>(i);
        const TagTexts* known = tags ? tags(store.Path(entry)) : nullptr;
        folded_.push_back(FoldFindEntry(store.Text(entry), store.Path(entry), known ? *known : kNoTags,
                                        store.Seconds(entry)));
    }
    // Remembers where this chunk's matches begin, so that only their seconds are added to the
    // running total.
    const size_t first = shown_.size();
    next_ = ContinueFind(query_, folded_, next_, end - next_, shown_);
    for (size_t k = first; k < shown_.size(); ++k) shownSeconds_ += store.Seconds(static_cast<int>(shown_[k]));
}

int32_t ListFilter::EntryAt(int32_t row, int32_t all) const {
    if (row < 0 || row >= Rows(all)) return -1;
    return on_ ? static_cast<int32_t>(shown_[static_cast<size_t>(row)]) : row;
}

int32_t ListFilter::RowOf(int32_t entry, int32_t all) const {
    const int32_t rows = Rows(all);
    if (entry < 0 || rows == 0) return -1;
    if (!on_) return std::min(entry, rows - 1);
    // The binary search needs shown_ in ascending order, which holds because slices append rising
    // indices. With entries 2, 5 and 9 shown, entry 6 gives row 2, and entry 10 gives 3, cut to
    // the last row, 2.
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), static_cast<uint32_t>(entry));
    return std::min(static_cast<int32_t>(at - shown_.begin()), rows - 1);
}

int32_t ListFilter::RowShowing(int32_t entry, int32_t all) const {
    const int32_t row = RowOf(entry, all);
    // RowOf may answer with a neighbour, so the row is checked to hold this very entry.
    return row >= 0 && EntryAt(row, all) == entry ? row : -1;
}

std::vector<int32_t> ListFilter::ShownEntries(int32_t all) const {
    if (!on_) return EveryEntry(all);
    return std::vector<int32_t>(shown_.begin(), shown_.end());
}
