// Undo and Redo of the list's steps.
#include <utility>

#include "tracklist/text.h"
#include "tracklist/track_list.h"

void TrackList::Remember(ListPosition before, std::unique_ptr<StepChange> change) {
    if (!change) return;
    // The window shows the list again after the step, and with it a new selection.
    before.selected = std::move(selected_);
    selected_.clear();
    history_.Push(UndoStep(std::move(change), std::move(before), PositionOf(store_)));
}

ListView TrackList::StepShown() {
    ListView view;
    view.rows = store_.Count();
    view.selected = store_.HasRow(store_.Current()) ? store_.Current() : -1;
    view.summary = ListSummary(store_.Count(), store_.TotalSeconds());
    view.enablesFormat = view.enablesSaveText = store_.Count() > 0;
    return view;
}

ListView TrackList::Undo() {
    if (!history_.CanUndo()) return {};
    return AsShown([&] {
        std::vector<int32_t> selected = history_.Undo(store_);
        ListView view = StepShown();
        view.selectedRows = std::move(selected);
        return view;
    });
}

ListView TrackList::Redo() {
    if (!history_.CanRedo()) return {};
    return AsShown([&] {
        history_.Redo(store_);
        return StepShown();
    });
}
