// The state file: the list, the options and the position, restored at start-up
// and written when the user leaves with Exit; with it Tarvolin.ini, which keeps
// Exact times, All audio, the last play list's folder and the window's place.
#include <unordered_set>

#include "platform/run_error.h"
#include "platform/text_path.h"
#include "tracklist/statefile/settings_file.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {
const char* const kReplaceUnreadQuestion =
    "MP3.CFG could not be read when the program started. Replace it with the current list?";
}  // namespace

namespace {

std::string CacheFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "Tarvolin.cache"; }

}  // namespace

void Tform1::ReadCache() {
    try {
        Cache = TimesCache::FromBytes(files.ReadContent(CacheFilePath(files)));
    } catch (const RunError&) {
        Cache = TimesCache();
    }
}

void Tform1::WriteCache() {
    std::unordered_set<std::string> listed;
    for (int i = 0; i < Store.Count(); ++i) listed.insert(LowerCase(Store.Path(i)));
    try {
        files.ReplaceContent(CacheFilePath(files),
                             Cache.ToBytes([&](const std::string& path) { return listed.count(path) > 0; },
                                           clock.DayNumber()));
    } catch (const RunError&) {
        return;  // the old file stays; the records wait for the next write
    }
    Cache.Written();
}

void Tform1::AfterEvent() {
    ShowTimeLeft();
    if (Cache.Changed()) WriteCache();
}

void Tform1::RestoreSettings() {
    const ProgramSettings settings = ReadSettings(profile, SettingsFilePath(files));
    CheckBox11->SetChecked(settings.exactTimes);
    CheckBox12->SetChecked(settings.allAudio);
    if (!settings.playlistFolder.empty()) playlistFileName_ = settings.playlistFolder;
    playlistChoices_ = settings.playlistChoices;
    const std::optional<WindowOrigin> origin = PlacedOrigin(
        settings.origin, shell.FormRect(), [this](const ScreenRect& rect) { return shell.OnAMonitor(rect); });
    if (origin) shell.MoveForm(origin->left, origin->top);
}

StateOptions Tform1::ShownOptions() const {
    return {CheckBox5->Checked(), CheckBox10->Checked(), CheckBox6->Checked(), CheckBox9->Checked(), Edit2->Text()};
}

void Tform1::ShowOptions(const StateOptions& options) {
    CheckBox5->SetChecked(options.addSub);
    CheckBox10->SetChecked(options.addMp3);
    CheckBox6->SetChecked(options.upcaseDir);
    CheckBox9->SetChecked(options.random);
    Edit2->SetText(options.rateText);
}

void Tform1::LoadState() {
    std::optional<LoadedState> loaded;
    try {
        loaded = LoadStateFile(Store, files, codePage, ShownOptions(), CheckBox11->Checked(), CacheUse());
    } catch (const RunError&) {
        stateFileUnread_ = true;  // Exit asks before replacing what the user could not see
        throw;
    }
    if (!loaded) return;
    ShowOptions(loaded->options);
    if (loaded->position) Store.SetCurrentIndex(*loaded->position);
    // A bad number does not stop the start-up: each is shown here, and the rest
    // of the saved state comes back all the same.
    for (const std::string& error : loaded->errors) shell.ShowError(error);
    ApplyDisplayOptions(Store, CheckBox5->Checked(), CheckBox6->Checked());
    ShowEntries();
    if (Store.Count() >= 1) {
        // A saved position past the list selects nothing.
        Store.SelectCurrent(Store.HasRow(Store.Current()) ? Store.Current() : -1);
        ListBox1->SetItemIndex(Store.Current());
        Label1->SetText(ListSummary(Store.Count(), loaded->totalSeconds));
        Button4->SetEnabled(true);
    }
    ReportLeftOut(EntriesLeftOutMessage(loaded->leftOut));
}

void Tform1::SaveState() {
    SaveStateFile(Store, files, codePage, ShownOptions());
    const ScreenRect place = shell.FormRect();
    // The settings are a convenience: a file that cannot be written keeps the previous ones, unreported.
    WriteSettings(profile, SettingsFilePath(files),
                  {CheckBox11->Checked(), CheckBox12->Checked(), DirectoryOf(playlistFileName_),
                   WindowOrigin{place.left, place.top}, playlistChoices_});
    // An empty cache leaves no file: nothing was read that it could keep.
    if (Cache.Size() > 0) WriteCache();
}

void Tform1::Button5Click() {
    if (!stateFileUnread_ || shell.AskYesNo(kReplaceUnreadQuestion)) SaveState();
    shell.CloseForm();
}
