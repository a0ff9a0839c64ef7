// The state file: the list, the options and the position, restored at start-up
// and written when the user leaves with Exit; with it Tarvolin.ini, which keeps
// Exact times, the last play list's folder and the window's place.
#include "platform/run_error.h"
#include "platform/text_path.h"
#include "tracklist/settings_file.h"
#include "tracklist/statefile.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {
const char* const ReplaceUnreadQuestion =
    "MP3.CFG could not be read when the program started. Replace it with the current list?";
}  // namespace

void Tform1::RestoreSettings() {
    const ProgramSettings settings = ReadSettings(*Ini, SettingsFilePath(*Files));
    CheckBox11->SetChecked(settings.exactTimes);
    if (!settings.playlistFolder.empty()) playlistFileName_ = settings.playlistFolder;
    const std::optional<WindowOrigin> origin = PlacedOrigin(
        settings.origin, Desktop->FormRect(), [this](const ScreenRect& rect) { return Desktop->OnAMonitor(rect); });
    if (origin) Desktop->MoveForm(origin->left, origin->top);
}

void Tform1::LoadState() {
    std::optional<LoadedState> loaded;
    try {
        loaded = LoadStateFile(Store, *Files, *Codes, Edit2->Text(), CheckBox11->Checked());
    } catch (const RunError&) {
        stateFileUnread_ = true;  // Exit asks before replacing what the user could not see
        throw;
    }
    if (!loaded) return;
    CheckBox* const boxes[] = {CheckBox5, CheckBox10, CheckBox6, CheckBox9};
    for (size_t i = 0; i < loaded->checks.size(); ++i) boxes[i]->SetChecked(loaded->checks[i]);
    if (loaded->rate) Edit2->SetText(std::to_string(*loaded->rate));
    if (loaded->position) Store.CurrentIndex = *loaded->position;
    // A bad number does not stop the start-up: each is shown here, and the rest
    // of the saved state comes back all the same.
    for (const std::string& error : loaded->errors) Desktop->ShowError(error);
    ApplyDisplayOptions(Store, CheckBox5->Checked(), CheckBox6->Checked());
    ShowEntries();
    if (Store.EntryCount >= 1) {
        ListBox1->SetItemIndex(Store.CurrentIndex);
        Store.SelectCurrent(ListBox1->ItemIndex());
        Label1->SetText(ListSummary(Store.EntryCount, loaded->totalSeconds));
        Button4->SetEnabled(true);
    }
    ReportLeftOut(EntriesLeftOutMessage(loaded->leftOut));
}

void Tform1::SaveState() {
    SaveStateFile(Store, *Files, *Codes,
                  {CheckBox5->Checked(), CheckBox10->Checked(), CheckBox6->Checked(), CheckBox9->Checked(),
                   Edit2->Text()});
    const ScreenRect place = Desktop->FormRect();
    // The settings are a convenience: a file that cannot be written keeps the previous ones, unreported.
    WriteSettings(*Ini, SettingsFilePath(*Files),
                  {CheckBox11->Checked(), DirectoryOf(playlistFileName_), WindowOrigin{place.left, place.top}});
}

void Tform1::Button5Click() {
    if (!stateFileUnread_ || Desktop->AskYesNo(ReplaceUnreadQuestion)) SaveState();
    Desktop->CloseForm();
}
