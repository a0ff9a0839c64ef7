// DEL on a selection of many rows, and the note of a selection.
#include <algorithm>
#include <functional>
#include <utility>

#include "tracklist/selection/selected_rows.h"
#include "tracklist/selection/selection_summary.h"
#include "tracklist/track_list.h"
#include "tracklist/undo/removed_rows.h"

ListView TrackList::Delete(std::vector<int32_t> selection) {
    return AsShown([&] {
        FinishLoad(-1);
        // The shown rows become entries in place, in the same order.
        for (int32_t& row : selection) row = EntryAt(row);
        std::vector<int32_t> rows = SelectedRows(std::move(selection), store_.Count());
        if (rows.empty()) return ListView{};
        ListPosition before = PositionOf(store_);
        selected_ = rows;
        std::vector<StoredEntry> removed = store_.RemoveRows(rows);
        ListView view = AllRows();
        view.selected = std::min(rows.front(), store_.Count() - 1);
        Remember(std::move(before), std::make_unique<RemovedRows>(std::move(rows), std::move(removed)));
        return view;
    });
}

std::vector<int32_t> TrackList::EntriesOf(const std::vector<int32_t>& rows) const {
    if (rows.empty()) return filter_.ShownEntries(store_.Count());
    std::vector<int32_t> entries;
    entries.reserve(rows.size());
    for (const int32_t row : SelectedRows(rows, filter_.Rows(store_.Count()))) entries.push_back(EntryAt(row));
    return entries;
}

std::string TrackList::Select(std::vector<int32_t> rows) {
    selected_.clear();
    if (rows.size() < 2) return std::string();
    // The list box reports each selected row once and in order: another
    // selection is put in order first.
    const int32_t shown = filter_.Rows(store_.Count());
    const bool listed = rows.front() >= 0 && rows.back() < shown &&
                        std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<int32_t>()) == rows.end();
    if (!listed) rows = SelectedRows(std::move(rows), shown);
    uint64_t seconds = 0;
    for (int32_t& row : rows) {
        row = EntryAt(row);
        seconds += store_.Seconds(row);
    }
    selected_ = std::move(rows);
    return SelectionSummary(static_cast<int32_t>(selected_.size()), seconds);
}
