// DEL on a selection of many rows.
#include <algorithm>
#include <utility>

#include "tracklist/selection/selected_rows.h"
#include "tracklist/selection/selection_summary.h"
#include "tracklist/track_list.h"
#include "tracklist/undo/removed_rows.h"

ListView TrackList::Delete(const std::vector<int32_t>& selection) {
    return AsShown([&] {
        FinishLoad(-1);
        std::vector<int32_t> entries;
        entries.reserve(selection.size());
        for (const int32_t row : selection) entries.push_back(EntryAt(row));
        std::vector<int32_t> rows = SelectedRows(entries, Store.Count());
        if (rows.empty()) return ListView{};
        ListPosition before = PositionOf(Store);
        std::vector<StoredEntry> removed = Store.RemoveRows(rows);
        ListView view = AllRows();
        view.selected = std::min(rows.front(), Store.Count() - 1);
        Remember(std::move(before), std::make_unique<RemovedRows>(std::move(rows), std::move(removed)));
        return view;
    });
}

std::vector<int32_t> TrackList::EntriesOf(const std::vector<int32_t>& rows) const {
    if (rows.empty()) return filter_.ShownEntries(Store.Count());
    std::vector<int32_t> entries;
    entries.reserve(rows.size());
    for (const int32_t row : SelectedRows(rows, filter_.Rows(Store.Count()))) entries.push_back(EntryAt(row));
    return entries;
}

std::string TrackList::SelectionNote(const std::vector<int32_t>& rows) const {
    if (rows.size() < 2) return std::string();
    const std::vector<int32_t> entries = EntriesOf(rows);
    return SelectionSummary(static_cast<int32_t>(entries.size()), SelectionSeconds(Store, entries));
}
