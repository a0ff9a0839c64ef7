/*
 * Moves the list, the settings and the times cache between disk and memory. Each kind of file
 * fails in its own way: an unreadable state file is remembered and the error passed on, an
 * unreadable cache counts as empty, and a failed write of the settings or the cache is passed over
 * in silence.
 */
#include "tracklist/statefile/list_files.h"

#include <optional>
#include <utility>

#include "platform/run_error.h"
#include "platform/text_path.h"
#include "tracklist/statefile/statefile_load.h"
#include "tracklist/statefile/statefile_save.h"

namespace {

std::string CacheFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "Tarvolin.cache"; }

StateOptions StateOptionsOf(const ListOptions& options) {
    return {options.addSub, options.addMp3, options.upcaseDir, options.random, options.rateText};
}

}  // namespace

ProgramSettings ListFiles::RestoreSettings(Profile& profile) {
    const ProgramSettings settings = ReadSettings(profile, SettingsFilePath(files_));
    list_.TakeSettings(settings);
    return settings;
}

ListView ListFiles::LoadState() {
    // Taken once, so that OpenStateFile and TakeState work from the same options.
    const StateOptions shown = StateOptionsOf(list_.Options());
    std::optional<OpenedState> opened;
    try {
        opened = OpenStateFile(store_, files_, codePage_, shown, list_.Options().exactTimes, list_.CacheUse());
    } catch (const RunError&) {
        // Set before the error goes on to the caller, so that StateUnread can still tell of it at
        // exit.
        stateUnread_ = true;
        throw;
    }
    return list_.TakeState(std::move(opened), shown);
}

void ListFiles::Save(Profile& profile, const std::string& playlistFolder, const WindowOrigin& origin) {
    // A load may still be under way in slices; it has to end before the store is written out.
    list_.FinishLoad(-1);
    const ListOptions& options = list_.Options();
    // Comes first: if it throws, neither the settings nor the cache are written.
    SaveStateFile(store_, files_, codePage_, StateOptionsOf(options));
    // The settings are a convenience: a file that cannot be written keeps the previous ones, unreported.
    WriteSettings(profile, SettingsFilePath(files_),
                  {options.exactTimes, options.allAudio, playlistFolder, origin, options.playlist, options.rows});
    if (cache_.Size() > 0) WriteCache();
}

void ListFiles::ReadCache() {
    try {
        cache_ = TimesCache::FromBytes(files_.ReadContent(CacheFilePath(files_)));
    } catch (const RunError&) {
        cache_ = TimesCache();
    }
}

void ListFiles::WriteCache() {
    try {
        files_.ReplacePieces(CacheFilePath(files_),
                             cache_.ToPieces(static_cast<size_t>(store_.Count()),
                                             [this](size_t i) -> const std::string& { return store_.Path(static_cast<int>(i)); },
                                             clock_.DayNumber()));
    } catch (const RunError&) {
        return;  // the old file stays; the records wait for the next write
    }
    cache_.Written();
}
