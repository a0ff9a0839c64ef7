#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/file_copier.h"
#include "platform/filesystem.h"
#include "tracklist/copy/copy_plan.h"
#include "tracklist/copy/copy_run.h"
#include "tracklist/find/list_filter.h"
#include "tracklist/list_options.h"
#include "tracklist/list_view.h"
#include "tracklist/opened_paths.h"
#include "tracklist/playback_list.h"
#include "tracklist/search.h"
#include "tracklist/slice_left.h"
#include "tracklist/statefile/settings_file.h"
#include "tracklist/statefile/state_check.h"
#include "tracklist/statefile/statefile_load.h"
#include "tracklist/store.h"
#include "tracklist/times_cache.h"
#include "tracklist/undo/list_position.h"
#include "tracklist/undo/step_change.h"
#include "tracklist/undo/undo_history.h"

// The list the window shows, the options that steer it and the times cache its
// files are timed through. Every change to the list is one call that returns
// the view the window writes; the window never decides what to show. Each
// change of the entries, their order or their texts is one step that Undo
// takes back. The store of the entries and the times cache are its owner's,
// who keeps them as long as the list.
class TrackList {
public:
    TrackList(TrackStore& store, TimesCache& cache, FileSystem& files, const CodePage& codePage, Clock& clock)
        : store_(store), cache_(cache), files_(files), codePage_(codePage), clock_(clock) {}

    const TrackStore& Store() const { return store_; }
    const TimesCache& Cache() const { return cache_; }
    const ListOptions& Options() const { return options_; }
    // An option's check box, and the fields of the bit rate and of Format's count, as the user left them.
    void SetOption(ListSwitch option, bool on) { option.In(options_) = on; }
    void SetRateText(const std::string& text) { options_.rateText = text; }
    void SetCountText(const std::string& text) { options_.format.countText = text; }

    // "Search for MP3's": the directory searched into the list.
    ListView Search(const std::string& path, SearchProgress* progress);
    // Paths dropped on the window or named on the command line: folders
    // searched, audio files added, play lists loaded. Only what was left out
    // when none of them changes the list.
    ListView Open(const std::vector<std::string>& paths, OpenedFrom from, SearchProgress* progress);
    // "Load M3U". Only what was left out when the play list names no entry;
    // its entries whose files were not found are handed back in leftOut.missing.
    ListView LoadPlaylist(const std::string& path);
    // The missing entries' files searched for below the folder and put in their places.
    ListView LookForMoved(const std::string& folder, const std::vector<MissingEntry>& missing,
                          SearchProgress* progress);
    // DEL on the selected row; a row outside the list deletes the last entry.
    // The current entry and the total stay as they were; the row stays selected.
    ListView Delete(int row);
    // DEL on a selection (any order, a row given twice or outside the list
    // ignored), in one pass. What stays keeps its order and its played marks;
    // the current entry and the total stay as they were, as for one row. The
    // row where the first deleted entry stood is selected (the last row when
    // none is left there). Nothing changes on an empty selection.
    ListView Delete(std::vector<int32_t> rows);
    // Keeps the selected row on its entry, or on the one it was folded into.
    ListView RemoveDuplicates(int selected);
    ListView Clear();
    // What Clear asks first, of a long list or one the filter hides entries
    // of; empty when it asks nothing.
    std::string ClearQuestion() const;
    static constexpr int32_t kClearAsksPast = 100;
    ListView Sort();
    ListView Format();
    // After "Fit to length" made the list: the rows, the current entry and the total.
    ListView Fitted();
    // Fit's Apply: only the entries given, in that order (TrackStore::Keep), then as Fitted.
    ListView Fit(const std::vector<int32_t>& order);

    // The last step taken back, or the last one taken back done again: the
    // entries, their texts, order and marks, the current entry and the total
    // as they were. Nothing when there is none.
    ListView Undo();
    ListView Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    const UndoHistory& History() const { return history_; }

    // The settings of Tarvolin.ini that steer the list: Exact times, All audio,
    // the play list choices and how the rows show.
    void TakeSettings(const ProgramSettings& settings);
    // The saved list as the state file gave it at start-up, its options and
    // position: nothing when there was no state file. `shown`: the options the
    // list had when the file was read.
    // The entries come in and are checked against their files a slice at a
    // time (StateCheck): the first slice here, the next ones by ContinueLoad
    // until Loading() is false. `selected`: the row the window has selected,
    // which stays on its entry; once the user selects one, the saved position
    // gives way to it. A command that changes the list, and Exit, first check
    // the rest at once (FinishLoad); the others work on the rows shown.
    ListView TakeState(std::optional<OpenedState> opened, const StateOptions& shown);
    ListView ContinueLoad(int selected);
    ListView FinishLoad(int selected);
    bool Loading() const { return check_ != nullptr; }
    // "Checking files: N %" while the check goes on; empty when it is over.
    std::string LoadProgress() const;
    // How long a slice of the check runs: the first before the window shows,
    // the others while the window goes on answering between them.
    static constexpr uint32_t kLoadAnswerMs = 50, kLoadStepMs = 30;

    // The choices Save to M3U's dialog opens with: the last ones, the
    // device's folder guessed from the list when none was given.
    PlaylistChoices PlaylistChoicesOffered() const;
    // "Save to M3U": the list written as the play list the path names, by the
    // choices, which are kept. Returns the box's text for the files outside the
    // device's folder; empty when there are none. `rows`: only these rows of
    // the window (a selection); none, every row shown.
    std::string SavePlaylist(const std::string& path, const PlaylistChoices& choices,
                             const std::vector<int32_t>& rows = {});
    // The entries given written as the play list the path names, by the play
    // list choices kept (Save to M3U's last ones). Returns how many files lay
    // outside the device's folder and were written whole.
    int WritePlaylist(const std::string& path, const std::vector<int32_t>& entries);
    // "Save to TXT": the rows in a text file; `rows` as for SavePlaylist.
    void SaveText(const std::string& path, const std::vector<int32_t>& rows = {}) const;
    // The entries the rows of the window show, in order; no rows: every entry shown.
    std::vector<int32_t> EntriesOf(const std::vector<int32_t>& rows) const;
    // The rows shown by their paths or by their files' tags (the tags the
    // times cache holds), in the format given; the view's rowFormatNote says
    // why a format cannot be read (the default one is used then).
    ListView ShowRowsBy(bool byTags, const std::string& format);
    // A row of the window as it shows: the entry's text, or its tags in the
    // format followed by the text's duration; the played marker behind it.
    std::string ShownRow(int row) const;
    // The rows selected in the window, kept for the next step's Undo to select
    // again; beside the list while there are more than one: "N selected, h:mm:ss"; else empty.
    std::string Select(std::vector<int32_t> rows);

    // "Copy files...": the folder the list's files share, offered as the one
    // below which their folders are kept.
    std::string CopyFolderOffered() const;
    // The copy of the list's files by the choices into the room (RoomOf), its
    // play list written as Save to M3U writes one, its paths relative. Looks
    // up every file and every target, and changes nothing.
    CopyPlan PlanCopy(const CopyChoices& choices, const CopyRoom& room);
    // The planned copy made (RunCopy); the list does not change.
    CopyReport CopyFiles(const CopyPlan& plan, FileCopier& copier, CopyHost& host);

    // The search's options, as the list's options set them, for a path (empty: no folder to walk).
    SearchOptions SearchOptionsFor(const std::string& path);
    // The times cache as the readers use it today.
    InfoCache CacheUse() { return {&cache_, clock_.DayNumber()}; }

    // The whole list shown again from its texts: the markers playback put behind rows go.
    ListView Rows();

    // The filter typed above the list (see find_query.h): the list shows only
    // the entries that match, the first slice of them at once; ContinueFilter
    // filters the next until Filtering() is false. The rows the commands take
    // and return are then the rows shown; every change of the list filters it
    // again. `selected`, the row selected as the filter goes on, is selected
    // again when it goes off (an empty query).
    ListView Filter(const std::string& typed, int selected);
    ListView ContinueFilter();
    bool Filtering() const { return !filter_.Done(); }
    // How long the filter runs before the window shows what it found: the
    // first slice answers a keystroke, the others fill the rows in while the
    // window goes on answering between them.
    static constexpr uint32_t kFilterAnswerMs = 15, kFilterStepMs = 40;
    // The entries the list shows, and which of them a row shows (-1: none).
    const ListFilter& Shown() const { return filter_; }
    int32_t EntryAt(int row) const { return filter_.EntryAt(row, store_.Count()); }
    // The list as playback asks and tells it: entries by the rows shown.
    PlaybackList ForPlayback() { return {store_, filter_}; }

private:
    // A command as the window sees it: the outermost call's view in the rows
    // shown, the list filtered again when it changed.
    template <class Command>
    ListView AsShown(Command command);
    ListView Filtered(ListView view);
    // The tags the times cache knows for each file.
    TagsOfPath TagsKnown() const;
    // A slice of the filter that lasts that long.
    SliceLeft FilterSlice(uint32_t ms);
    ListView AllRows();
    ListView StateTaken(OpenedState opened, const StateOptions& shown);
    // One slice of the saved list's check, as the window shows it.
    ListView CheckSlice(const SliceLeft& more, int selectedRow);
    void FollowGone(const std::vector<int32_t>& gone, int32_t selected, ListView& view);
    void SelectPosition(ListView& view);
    ListView Found(LeftOut leftOut);
    // The command run as one step, its change found by comparing the entries before and after.
    template <class Command>
    ListView AsOneStep(Command command);
    // A change of the entries made one step (none when nothing changed).
    void Remember(ListPosition before, std::unique_ptr<StepChange> change);
    // The list as a step left it, row markers included.
    ListView StepShown();

    TrackStore& store_;
    TimesCache& cache_;
    ListOptions options_;
    FileSystem& files_;
    const CodePage& codePage_;
    Clock& clock_;
    std::unique_ptr<StateCheck> check_;  // the saved list's entries still to check
    bool positionWaits_ = false;         // the saved position is not selected yet
    UndoHistory history_;
    ListFilter filter_;
    int32_t selectedUnfiltered_ = -1;  // the entry selected as the filter went on
    std::vector<int32_t> selected_;    // the entries selected in the window, when more than one
    int depth_ = 0;                    // the commands running, one inside another
    RowFormat rowFormat_ = ReadRowFormat(kDefaultRowFormat);
};

template <class Command>
ListView TrackList::AsShown(Command command) {
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{++depth_};
    ListView view = command();
    return depth_ == 1 ? Filtered(std::move(view)) : view;
}
