// The saved list at start-up, brought in and checked against its files a
// slice at a time.
#include <algorithm>
#include <utility>

#include "tracklist/statefile/statefile_load.h"
#include "tracklist/text.h"
#include "tracklist/track_list.h"

namespace {

void TakeStateOptions(const StateOptions& state, ListOptions& options) {
    options.addSub = state.addSub;
    options.addMp3 = state.addMp3;
    options.upcaseDir = state.upcaseDir;
    options.random = state.random;
    options.rateText = state.rateText;
}

// How many of the entries that left the list stood before the entry.
int32_t GoneBefore(const std::vector<int32_t>& gone, int32_t entry) {
    return static_cast<int32_t>(std::lower_bound(gone.begin(), gone.end(), entry) - gone.begin());
}

}  // namespace

ListView TrackList::TakeState(std::optional<OpenedState> opened, const StateOptions& shown) {
    return AsShown([&] { return opened ? StateTaken(std::move(*opened), shown) : ListView(); });
}

ListView TrackList::StateTaken(OpenedState opened, const StateOptions& shown) {
    history_.Clear();
    TakeStateOptions(opened.state.options, options_);
    if (opened.state.position) store_.SetCurrentIndex(*opened.state.position);
    positionWaits_ = true;
    check_ = std::make_unique<StateCheck>(std::move(opened.text), opened.entryLines,
                                          EntryRulesOf(opened, shown, options_.exactTimes));
    ListView view = CheckSlice(FilterSlice(kLoadAnswerMs), -1);
    view.rowsAdded = false;
    if (store_.Count() == 0) view.summary.reset();
    // A bad number does not stop the start-up: each is shown, and the rest of
    // the saved state comes back all the same.
    view.errors = std::move(opened.state.errors);
    view.leftOut.message = EntriesLeftOutMessage(opened.state.leftOut);
    return view;
}

ListView TrackList::ContinueLoad(int selected) {
    if (!check_) return {};
    return AsShown([&] { return CheckSlice(FilterSlice(kLoadStepMs), selected); });
}

ListView TrackList::FinishLoad(int selected) {
    if (!check_) return {};
    return AsShown([&] { return CheckSlice([] { return true; }, selected); });
}

std::string TrackList::LoadProgress() const {
    return check_ ? "Checking files: " + std::to_string(check_->Percent()) + " %" : std::string();
}

ListView TrackList::CheckSlice(const SliceLeft& more, int selectedRow) {
    const int32_t selected = filter_.EntryAt(selectedRow, store_.Count());
    // A row the user selected stands: the saved position gives way to it.
    if (selected >= 0) positionWaits_ = false;
    const std::vector<int32_t> gone = check_->Continue(store_, files_, CacheUse(), more);
    if (check_->Done()) check_.reset();
    ListView view;
    view.rows = store_.Count();
    view.rowsAdded = true;
    if (store_.Count() > 0 || !gone.empty()) view.summary = ListSummary(store_.Count(), store_.TotalSeconds());
    // The saved list enables Save to TXT only, as it always has; Format text waits for a search.
    view.enablesSaveText = store_.Count() > 0;
    if (!gone.empty()) FollowGone(gone, selected, view);
    if (positionWaits_ && (store_.HasRow(store_.Current()) || !check_)) SelectPosition(view);
    return view;
}

// The current and the selected entry stay on their entries; one that left
// gives its place to the entry after it.
void TrackList::FollowGone(const std::vector<int32_t>& gone, int32_t selected, ListView& view) {
    if (!positionWaits_)
        store_.RestoreCurrent(store_.Current() - GoneBefore(gone, store_.Current()), store_.CurrentPath(),
                              store_.TotalSeconds());
    if (selected >= 0) view.selected = std::min(selected - GoneBefore(gone, selected), store_.Count() - 1);
}

// The saved position counts among the entries listed: it is selected once
// its row is there, or, when the check ends short of it, nothing is.
void TrackList::SelectPosition(ListView& view) {
    positionWaits_ = false;
    if (store_.Count() == 0) return;
    store_.SelectCurrent(store_.HasRow(store_.Current()) ? store_.Current() : -1);
    view.selected = store_.Current();
}

