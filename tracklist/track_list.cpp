#include "tracklist/track_list.h"

#include <algorithm>
#include <unordered_set>

#include "platform/run_error.h"
#include "platform/text_path.h"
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
#include "tracklist/statefile/statefile_save.h"
#include "tracklist/statefile/statefile_load.h"
#include "tracklist/undo/edited_texts.h"
#include "tracklist/undo/reordered.h"
#include "tracklist/undo/spliced.h"

namespace {

// The summary labels of an empty list, as the window starts.
const char* const kNothingCounted = "0";

std::string CacheFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "Tarvolin.cache"; }

// Whether an order (element k the entry that goes to place k) puts any entry elsewhere.
bool MovesAnyEntry(const std::vector<int32_t>& order) {
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != static_cast<int32_t>(k)) return true;
    return false;
}

ListView LeftOutOnly(LeftOut leftOut) {
    ListView view;
    view.leftOut = std::move(leftOut);
    return view;
}

}  // namespace

SearchOptions TrackList::SearchOptionsFor(const std::string& path) {
    return {path,           Options.rateText,   Options.addSub, Options.upcaseDir, Options.addMp3,
            Options.exactTimes, Options.allAudio, CacheUse()};
}

ListView TrackList::Rows() {
    ListView view;
    Store.ShowTexts();
    view.rows = Store.Count();
    return view;
}

// After entries were added: the list with its first entry selected and
// current, the summary, and the commands that need entries.
ListView TrackList::Found(LeftOut leftOut) {
    ListView view = Rows();
    view.summary = ListSummary(Store.Count(), Store.TotalSeconds());
    view.enablesFormat = view.enablesSaveText = Store.Count() > 0;
    Store.SelectCurrent(Store.HasRow(0) ? 0 : -1);
    view.selected = Store.Current();
    view.leftOut = std::move(leftOut);
    return view;
}

template <class Command>
ListView TrackList::AsOneStep(Command command) {
    ListPosition before = PositionOf(Store);
    EntriesBefore entries(Store);
    ListView view = command();
    Remember(std::move(before), entries.ChangeTo(Store));
    return view;
}

ListView TrackList::Search(const std::string& path, SearchProgress* progress) {
    return AsOneStep([&] {
        if (progress) progress->Begin();
        const SearchOutcome outcome = SearchAudioFiles(Store, files_, SearchOptionsFor(path), progress);
        ListView view = Found({LeftOutMessage(outcome, Options.allAudio), {}});
        view.dirsSearched = DirsSearchedText(outcome);
        return view;
    });
}

ListView TrackList::Open(const std::vector<std::string>& paths, OpenedFrom from, SearchProgress* progress) {
    return AsOneStep([&] {
        const OpenedPlan plan = PlanOpened(files_, paths, Options.allAudio);
        if (progress && !plan.steps.empty()) progress->Begin();
        OpenedOutcome outcome = TakeOpened(Store, files_, codePage_, plan, from, SearchOptionsFor(""), progress);
        if (plan.steps.empty()) return LeftOutOnly(std::move(outcome.leftOut));
        ListView view = Found(std::move(outcome.leftOut));
        if (outcome.folders) view.dirsSearched = DirsSearchedText(*outcome.folders);
        return view;
    });
}

ListView TrackList::LoadPlaylist(const std::string& path) {
    return AsOneStep([&] {
        PlaylistAdded added = AddPlaylistFile(Store, files_, codePage_, SearchOptionsFor(""), path);
        if (!added.listChanged) return LeftOutOnly(std::move(added.leftOut));
        return Found(std::move(added.leftOut));
    });
}

ListView TrackList::LookForMoved(const std::string& folder, const std::vector<MissingEntry>& missing,
                                 SearchProgress* progress) {
    return AsOneStep([&] {
        const SearchOptions options = SearchOptionsFor("");
        const MovedSearch search = FindMovedFiles(files_, folder, missing, options, progress);
        const int added = AddMovedFiles(Store, files_, options, search.found);
        ListView view = Found({MovedFilesMessage(added, static_cast<int>(missing.size()), search, folder), {}});
        view.dirsSearched = std::to_string(search.dirsSearched);
        return view;
    });
}

ListView TrackList::Delete(int row) {
    if (Store.Count() == 0) return {};
    ListView view = Delete(std::vector<int32_t>{Store.HasRow(row) ? row : Store.Count() - 1});
    view.selected = row;
    return view;
}

ListView TrackList::RemoveDuplicates(int selected) {
    return AsOneStep([&] {
        const DuplicatesRemoved outcome = ::RemoveDuplicates(Store);
        ListView view;
        if (outcome.removed > 0) {
            view = Rows();
            const bool wasSelected = selected >= 0 && selected < static_cast<int>(outcome.placeOf.size());
            view.selected = wasSelected ? outcome.placeOf[selected] : -1;
            view.summary = ListSummary(Store.Count(), Store.TotalSeconds());
        }
        view.leftOut.message = DuplicatesMessage(outcome.removed);
        return view;
    });
}

ListView TrackList::Clear() {
    return AsOneStep([&] {
        Store.Clear();
        ListView view = Rows();
        view.summary = kNothingCounted;
        view.dirsSearched = kNothingCounted;
        return view;
    });
}

ListView TrackList::Sort() {
    ListPosition before = PositionOf(Store);
    std::vector<int32_t> order = SortEntries(Store, codePage_);
    ListView view = Rows();
    const bool moved = MovesAnyEntry(order);
    Remember(std::move(before), moved ? std::make_unique<Reordered>(std::move(order)) : nullptr);
    return view;
}

ListView TrackList::Format() {
    ListPosition before = PositionOf(Store);
    std::vector<std::string> texts(Store.Texts(), Store.Texts() + Store.Count());
    FormatEntries(Store, Options.format);
    ListView view = Rows();
    Remember(std::move(before), EditedTexts::Between(std::move(texts), Store));
    return view;
}

ListView TrackList::Fitted() {
    ListView view = Rows();
    view.selected = Store.Current();
    view.summary = ListSummary(Store.Count(), Store.TotalSeconds());
    return view;
}

ListView TrackList::Fit(const std::vector<int32_t>& order) {
    return AsOneStep([&] {
        Store.Keep(order);
        return Fitted();
    });
}

ProgramSettings TrackList::RestoreSettings(Profile& profile) {
    const ProgramSettings settings = ReadSettings(profile, SettingsFilePath(files_));
    Options.exactTimes = settings.exactTimes;
    Options.allAudio = settings.allAudio;
    Options.playlist = settings.playlistChoices;
    return settings;
}

namespace {

StateOptions StateOptionsOf(const ListOptions& options) {
    return {options.addSub, options.addMp3, options.upcaseDir, options.random, options.rateText};
}

void TakeStateOptions(const StateOptions& state, ListOptions& options) {
    options.addSub = state.addSub;
    options.addMp3 = state.addMp3;
    options.upcaseDir = state.upcaseDir;
    options.random = state.random;
    options.rateText = state.rateText;
}

}  // namespace

ListView TrackList::LoadState() {
    std::optional<LoadedState> loaded;
    try {
        loaded = LoadStateFile(Store, files_, codePage_, StateOptionsOf(Options), Options.exactTimes, CacheUse());
    } catch (const RunError&) {
        stateUnread_ = true;
        throw;
    }
    if (!loaded) return {};
    history_.Clear();
    TakeStateOptions(loaded->options, Options);
    if (loaded->position) Store.SetCurrentIndex(*loaded->position);
    ApplyDisplayOptions(Store, Options.addSub, Options.upcaseDir);
    // A bad number does not stop the start-up: each is shown, and the rest of
    // the saved state comes back all the same.
    ListView view = Rows();
    view.errors = loaded->errors;
    if (Store.Count() >= 1) {
        // A saved position past the list selects nothing.
        Store.SelectCurrent(Store.HasRow(Store.Current()) ? Store.Current() : -1);
        view.selected = Store.Current();
        view.summary = ListSummary(Store.Count(), Store.TotalSeconds());
        // The saved list enables Save to TXT only, as it always has; Format text waits for a search.
        view.enablesSaveText = true;
    }
    view.leftOut.message = EntriesLeftOutMessage(loaded->leftOut);
    return view;
}

void TrackList::Save(Profile& profile, const std::string& playlistFolder, const WindowOrigin& origin) {
    SaveStateFile(Store, files_, codePage_, StateOptionsOf(Options));
    // The settings are a convenience: a file that cannot be written keeps the previous ones, unreported.
    WriteSettings(profile, SettingsFilePath(files_),
                  {Options.exactTimes, Options.allAudio, playlistFolder, origin, Options.playlist});
    if (Cache.Size() > 0) WriteCache();
}

void TrackList::ReadCache() {
    try {
        Cache = TimesCache::FromBytes(files_.ReadContent(CacheFilePath(files_)));
    } catch (const RunError&) {
        Cache = TimesCache();
    }
}

void TrackList::WriteCache() {
    std::unordered_set<std::string> listed;
    for (int i = 0; i < Store.Count(); ++i) listed.insert(LowerCase(Store.Path(i)));
    try {
        files_.ReplaceContent(CacheFilePath(files_),
                              Cache.ToBytes([&](const std::string& path) { return listed.count(path) > 0; },
                                            clock_.DayNumber()));
    } catch (const RunError&) {
        return;  // the old file stays; the records wait for the next write
    }
    Cache.Written();
}

PlaylistChoices TrackList::PlaylistChoicesOffered() const {
    PlaylistChoices choices = Options.playlist;
    choices.folder = DeviceFolderFor(choices.folder, Store);
    return choices;
}

std::string TrackList::SavePlaylist(const std::string& path, const PlaylistChoices& choices) {
    Options.playlist = choices;
    const std::vector<PlaylistItem> items =
        PlaylistItems(Store, files_, Options.rateText, Options.exactTimes, CacheUse());
    const WrittenPlaylist written = PlaylistBytes(items, path, PlaylistKindOf(path), codePage_, choices);
    files_.ReplaceContent(path, written.bytes);
    return OutsideFolderMessage(written.outside, choices.folder);
}

void TrackList::SaveText(const std::string& path) const {
    files_.WriteContent(path, FileBytesOf(TextFileBytes(Store.Rows()), codePage_));
}

std::string TrackList::CopyFolderOffered() const { return SharedFolderOf(Store); }

CopyPlan TrackList::PlanCopy(const CopyChoices& choices, const CopyRoom& room) {
    CopyPlaylistSource playlist;
    playlist.choices = Options.playlist;
    if (!choices.playlistName.empty())
        playlist.listed = PlaylistItems(Store, files_, Options.rateText, Options.exactTimes, CacheUse());
    return ::PlanCopy(FindCopySources(Store, files_), choices, room, files_, playlist, codePage_);
}

CopyReport TrackList::CopyFiles(const CopyPlan& plan, FileCopier& copier, CopyHost& host) {
    return RunCopy(plan, {files_, copier, clock_, codePage_}, host);
}
