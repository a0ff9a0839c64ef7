/*
 * Runs the commands of the list window: each one changes or reads the store of entries and returns
 * a view of what the window has to write. Inside a command the view counts in entries of the whole
 * list; AsShown lets Filtered turn them into rows shown, once, when the outermost command returns,
 * so commands may call one another. Changes made through AsOneStep are found by comparing the
 * entries before and after, while sorting, formatting and folding duplicates hand Remember the
 * change they already know. Files are read through the shared times cache, with options built
 * afresh for each call.
 */
#include "tracklist/track_list.h"

#include <algorithm>

#include "tracklist/copy/copy_sources.h"
#include "tracklist/duplicates.h"
#include "tracklist/file_text.h"
#include "tracklist/playlist/chosen_paths.h"
#include "tracklist/playlist/playlist_entries.h"
#include "tracklist/sort.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/text.h"
#include "tracklist/text_export.h"
#include "tracklist/playlist/playlist_write.h"
#include "tracklist/undo/edited_texts.h"
#include "tracklist/undo/folded_rows.h"
#include "tracklist/undo/reordered.h"
#include "tracklist/undo/spliced.h"

// ToBytes writes no more than kMostRecords, so with a longer list some listed files would lose
// their records at a write.
static_assert(TimesCache::kMostRecords >= static_cast<size_t>(MaxEntries),
              "the times cache keeps a record of every entry of the longest list");

namespace {

// The summary labels of an empty list, as the window starts.
const char* const kNothingCounted = "0";

// Whether an order (element k the entry that goes to place k) puts any entry elsewhere.
bool MovesAnyEntry(const std::vector<int32_t>& order) {
    // Place k must hold entry k: {0, 1, 2} moves nothing, {1, 0, 2} is found at k = 0. An empty
    // order moves nothing either.
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != static_cast<int32_t>(k)) return true;
    return false;
}

// Beside the filter: how many of the list's entries match and how long they
// play, as the summary counts the whole list; or the term it cannot read.
std::string FilterNote(const ListFilter& filter, int32_t all) {
    // The error takes the place of the counts.
    if (!filter.Error().empty()) return filter.Error();
    return std::to_string(filter.Rows(all)) + " of " + ListSummary(all, filter.ShownSeconds());
}

// The view's rows stay unset, which tells Filtered that the list did not change and need not be
// filtered again.
ListView LeftOutOnly(LeftOut leftOut) {
    ListView view;
    view.leftOut = std::move(leftOut);
    return view;
}

}  // namespace

// Built at each call, so a changed option or a new day counts from the next command on. The values
// go in by position and must keep the order of SearchOptions' fields.
SearchOptions TrackList::SearchOptionsFor(const std::string& path) {
    return {path, options_.rateText, options_.addSub, options_.upcaseDir, options_.addMp3,
            options_.exactTimes, options_.allAudio, CacheUse()};
}

ListView TrackList::AllRows() {
    ListView view;
    store_.DropRowMarkers();
    // A view with rows set is the sign of a changed list: Filtered then brings the filter up to
    // date.
    view.rows = store_.Count();
    return view;
}

ListView TrackList::Rows() {
    return AsShown([&] { return AllRows(); });
}

TagsOfPath TrackList::TagsKnown() const {
    // The function holds this list and looks in its cache at each call, so it must not outlive the
    // list.
    return [this](const std::string& path) { return cache_.TagsOf(path); };
}

SliceLeft TrackList::FilterSlice(uint32_t ms) {
    // The slice starts when it is made, not when it is first asked. The unsigned difference stays
    // right when a 32-bit count wraps: from 4294967290 to 4 is 10 ms.
    const uint32_t start = clock_.Milliseconds();
    return [this, start, ms] { return clock_.Milliseconds() - start < ms; };
}

ListView TrackList::Filtered(ListView view) {
    const int32_t all = store_.Count();
    // This comes before any entry is turned into a row below, as the filter's rows must belong to
    // the changed list.
    if (view.rows) filter_.Refresh(store_, TagsKnown(), FilterSlice(kFilterAnswerMs));
    if (!filter_.On()) return view;
    if (view.rows) view.rows = filter_.Rows(all);
    // A negative selection means no row and is passed on as it is.
    if (view.selected && *view.selected >= 0) view.selected = filter_.RowOf(*view.selected, all);
    std::vector<int32_t> rows;
    // Hidden entries drop out of the selection: of entries 2, 5 and 9 with 5 hidden, only the rows
    // showing 2 and 9 are kept.
    for (const int32_t entry : view.selectedRows)
        if (filter_.RowShowing(entry, all) >= 0) rows.push_back(filter_.RowShowing(entry, all));
    view.selectedRows = std::move(rows);
    view.filterNote = FilterNote(filter_, all);
    return view;
}

ListView TrackList::Filter(const std::string& typed, int selected) {
    const bool wasOn = filter_.On();
    const int32_t all = store_.Count();
    // The row is turned into its entry before Type changes which rows are shown.
    const int32_t entry = filter_.EntryAt(selected, all);
    filter_.Type(typed, store_, TagsKnown(), FilterSlice(kFilterAnswerMs));
    if (!wasOn && !filter_.On()) return {};
    // Kept only as the filter goes on; later keystrokes leave it alone, so that an emptied query
    // returns to the entry selected at first.
    if (!wasOn) selectedUnfiltered_ = entry;
    ListView view;
    view.rows = filter_.Rows(all);
    // While filtering, the first match is selected, or -1 when nothing matches so far. With the
    // filter off, rows and entries have the same numbers, so the kept entry serves as the row.
    view.selected = filter_.On() ? (*view.rows > 0 ? 0 : -1) : selectedUnfiltered_;
    view.filterNote = filter_.On() ? FilterNote(filter_, all) : std::string();
    return view;
}

ListView TrackList::ContinueFilter() {
    if (filter_.Done()) return {};
    filter_.Continue(store_, TagsKnown(), FilterSlice(kFilterStepMs));
    ListView view;
    view.rows = filter_.Rows(store_.Count());
    // The rows only continue those of the earlier slices, and no selection is given with them.
    view.rowsAdded = true;
    view.filterNote = FilterNote(filter_, store_.Count());
    return view;
}

// After entries were added: the list with its first entry selected and
// current, the summary, and the commands that need entries.
ListView TrackList::Found(LeftOut leftOut) {
    ListView view = AllRows();
    view.summary = ListSummary(store_.Count(), store_.TotalSeconds());
    view.enablesFormat = view.enablesSaveText = store_.Count() > 0;
    // The current entry becomes the first one, or -1 in an empty list. It is read back as an entry
    // number, which Filtered turns into a row.
    store_.SelectCurrent(store_.HasRow(0) ? 0 : -1);
    view.selected = store_.Current();
    view.leftOut = std::move(leftOut);
    return view;
}

// The order matters: the saved list is completed first, then the position and the entries are
// noted, then the command runs. Noted any earlier, the entries still being loaded would count as
// part of this step.
template <class Command>
ListView TrackList::AsOneStep(Command command) {
    return AsShown([&] {
        FinishLoad(-1);
        ListPosition before = PositionOf(store_);
        EntriesBefore entries(store_);
        ListView view = command();
        Remember(std::move(before), entries.ChangeTo(store_));
        return view;
    });
}

ListView TrackList::Search(const std::string& path, SearchProgress* progress) {
    return AsOneStep([&] {
        if (progress) progress->Begin();
        const SearchOutcome outcome = SearchAudioFiles(store_, files_, SearchOptionsFor(path), progress);
        ListView view = Found({LeftOutMessage(outcome, options_.allAudio), {}});
        view.dirsSearched = DirsSearchedText(outcome);
        return view;
    });
}

ListView TrackList::Open(const std::vector<std::string>& paths, OpenedFrom from, SearchProgress* progress) {
    return AsOneStep([&] {
        const OpenedPlan plan = PlanOpened(files_, paths, options_.allAudio);
        if (progress && !plan.steps.empty()) progress->Begin();
        OpenedOutcome outcome = TakeOpened(store_, files_, codePage_, plan, from, SearchOptionsFor(""), progress);
        // Checked only after TakeOpened, which also gives the account of what was left out when
        // there is nothing to do. Current entry, summary and selection then stay as they are.
        if (plan.steps.empty()) return LeftOutOnly(std::move(outcome.leftOut));
        ListView view = Found(std::move(outcome.leftOut));
        if (outcome.folders) view.dirsSearched = DirsSearchedText(*outcome.folders);
        return view;
    });
}

ListView TrackList::LoadPlaylist(const std::string& path) {
    return AsOneStep([&] {
        PlaylistAdded added = AddPlaylistFile(store_, files_, codePage_, SearchOptionsFor(""), path);
        if (!added.listChanged) return LeftOutOnly(std::move(added.leftOut));
        return Found(std::move(added.leftOut));
    });
}

ListView TrackList::LookForMoved(const std::string& folder, const std::vector<MissingEntry>& missing,
                                 SearchProgress* progress) {
    return AsOneStep([&] {
        const SearchOptions options = SearchOptionsFor("");
        // The search only gathers what it found; the store changes in the next call.
        const MovedSearch search = FindMovedFiles(files_, folder, missing, options, progress);
        const int added = AddMovedFiles(store_, files_, options, search.found);
        ListView view = Found({MovedFilesMessage(added, static_cast<int>(missing.size()), search, folder), {}});
        view.dirsSearched = std::to_string(search.dirsSearched);
        return view;
    });
}

ListView TrackList::Delete(int row) {
    return AsShown([&] {
        const int32_t rows = filter_.Rows(store_.Count());
        if (rows == 0) return ListView{};
        // With 5 rows shown, row 7 or -1 deletes row 4. The inner Delete runs one level deeper, so
        // its view still counts in entries and is turned into rows only once, here.
        ListView view = Delete(std::vector<int32_t>{row >= 0 && row < rows ? row : rows - 1});
        // Without a filter the row stays selected, as it always has; with one, the entry after it.
        if (!filter_.On()) view.selected = row;
        return view;
    });
}

ListView TrackList::RemoveDuplicates(int selected) {
    return AsShown([&] {
        ListPosition before = PositionOf(store_);
        // Done before any entry goes, while the filter still matches the old numbering.
        selected = filter_.EntryAt(selected, store_.Count());
        DuplicatesRemoved outcome = ::RemoveDuplicates(store_);
        ListView view;
        view.leftOut.message = DuplicatesMessage(outcome.removed);
        if (outcome.removed == 0) return view;
        view.rows = AllRows().rows;
        const bool wasSelected = selected >= 0 && selected < static_cast<int>(outcome.placeOf.size());
        // placeOf is indexed by the old entry number: if entry 5 was folded into the one now at
        // place 2, a selection on 5 moves to 2. It must be read before outcome is moved into the
        // step below.
        view.selected = wasSelected ? outcome.placeOf[selected] : -1;
        view.summary = ListSummary(store_.Count(), store_.TotalSeconds());
        Remember(std::move(before), std::make_unique<FoldedRows>(std::move(outcome)));
        return view;
    });
}

ListView TrackList::Clear() {
    return AsOneStep([&] {
        store_.Clear();
        ListView view = AllRows();
        view.summary = kNothingCounted;
        view.dirsSearched = kNothingCounted;
        return view;
    });
}

std::string TrackList::ClearQuestion() const {
    const int32_t count = store_.Count();
    // 100 entries all shown are cleared without asking; 101 entries, or 40 of which the filter
    // shows 39, are asked about. The question gives the whole count, since Clear also takes the
    // hidden entries.
    if (count <= kClearAsksPast && filter_.Rows(count) == count) return std::string();
    return "Clear the list of " + std::to_string(count) + " entries? (Undo brings it back.)";
}

ListView TrackList::Sort() {
    return AsShown([&] {
        FinishLoad(-1);
        ListPosition before = PositionOf(store_);
        std::vector<int32_t> order = SortEntries(store_, codePage_);
        ListView view = AllRows();
        // Found before the order is moved away. A list already in order gives Remember no change,
        // so sorting it again adds no step.
        const bool moved = MovesAnyEntry(order);
        Remember(std::move(before), moved ? std::make_unique<Reordered>(std::move(order)) : nullptr);
        return view;
    });
}

ListView TrackList::Format() {
    return AsShown([&] {
        FinishLoad(-1);
        ListPosition before = PositionOf(store_);
        // Applied changes the texts in the store and returns what Undo needs, so the position has
        // to be noted before it.
        std::unique_ptr<StepChange> edited = EditedTexts::Applied(store_, FormatEdit(options_.format, store_.Count() > 0));
        ListView view = AllRows();
        Remember(std::move(before), std::move(edited));
        return view;
    });
}

ListView TrackList::Fitted() {
    return AsShown([&] {
        ListView view = AllRows();
        view.selected = store_.Current();
        view.summary = ListSummary(store_.Count(), store_.TotalSeconds());
        return view;
    });
}

ListView TrackList::Fit(const std::vector<int32_t>& order) {
    return AsOneStep([&] {
        // Fitted itself remembers nothing; the step comes from AsOneStep around both.
        store_.Keep(order);
        return Fitted();
    });
}

void TrackList::TakeSettings(const ProgramSettings& settings) {
    options_.exactTimes = settings.exactTimes;
    options_.allAudio = settings.allAudio;
    options_.playlist = settings.playlistChoices;
    options_.rows = settings.rows;
    // The parsed format belongs to the format text just taken, so the two have to change together.
    rowFormat_ = ReadRowFormat(options_.rows.format);
}

PlaylistChoices TrackList::PlaylistChoicesOffered() const {
    PlaylistChoices choices = options_.playlist;
    // The guess goes into a copy; the kept choices change only when SavePlaylist is given them
    // back.
    choices.folder = DeviceFolderFor(choices.folder, store_);
    return choices;
}

std::string TrackList::SavePlaylist(const std::string& path, const PlaylistChoices& choices,
                                    const std::vector<int32_t>& rows) {
    // Kept before writing, because WritePlaylist takes its choices from options_ and not from its
    // caller.
    options_.playlist = choices;
    return OutsideFolderMessage(WritePlaylist(path, EntriesOf(rows)), choices.folder);
}

int TrackList::WritePlaylist(const std::string& path, const std::vector<int32_t>& entries) {
    const std::vector<PlaylistItem> items =
        PlaylistItems(store_, entries, files_, options_.rateText, options_.exactTimes, CacheUse());
    const WrittenPlaylist written = PlaylistBytes(items, path, PlaylistKindOf(path), codePage_, options_.playlist);
    // All the bytes are made before the file is touched, so a failure while making them leaves the
    // old play list as it was.
    files_.ReplaceContent(path, written.bytes);
    return written.outside;
}

void TrackList::SaveText(const std::string& path, const std::vector<int32_t>& rows) const {
    files_.WritePieces(path, TextFilePieces(store_, EntriesOf(rows), codePage_));
}

std::string TrackList::CopyFolderOffered() const { return SharedFolderOf(store_); }

CopyPlan TrackList::PlanCopy(const CopyChoices& choices, const CopyRoom& room) {
    CopyPlaylistSource playlist;
    playlist.choices = options_.playlist;
    // The play list's items are gathered only when a name asks for one, sparing the look at the
    // files otherwise.
    if (!choices.playlistName.empty())
        playlist.listed = PlaylistItems(store_, files_, options_.rateText, options_.exactTimes, CacheUse());
    return ::PlanCopy(FindCopySources(store_, filter_.ShownEntries(store_.Count()), files_), choices, room, files_,
                      playlist, codePage_);
}

CopyReport TrackList::CopyFiles(const CopyPlan& plan, FileCopier& copier, CopyHost& host) {
    return RunCopy(plan, {files_, copier, clock_, codePage_}, host);
}
