// The state file: the list, the options and the position, restored at start-up
// and written when the user leaves with Exit; with it Tarvolin.ini, which keeps
// Exact times, All audio, the last play list's folder and the window's place,
// and the times cache.
#include "platform/run_error.h"
#include "platform/text_path.h"
#include "ui/form.h"

namespace {
const char* const kReplaceUnreadQuestion =
    "MP3.CFG could not be read when the program started. Replace it with the current list?";
}  // namespace

void Tform1::ReadCache() { List.ReadCache(); }

void Tform1::AfterEvent() {
    ShowTimeLeft();
    if (Cache.Changed()) List.WriteCache();
}

void Tform1::RestoreSettings() {
    const ProgramSettings settings = List.RestoreSettings(profile);
    if (!settings.playlistFolder.empty()) playlistFileName_ = settings.playlistFolder;
    const std::optional<WindowOrigin> origin = PlacedOrigin(
        settings.origin, shell.FormRect(), [this](const ScreenRect& rect) { return shell.OnAMonitor(rect); });
    if (origin) shell.MoveForm(origin->left, origin->top);
    ShowOptions();
}

void Tform1::LoadState() {
    ListView view;
    try {
        view = List.LoadState();
    } catch (const RunError&) {
        stateFileUnread_ = true;  // Exit asks before replacing what the user could not see
        throw;
    }
    ShowOptions();
    ShowList(view);
}

void Tform1::SaveState() {
    List.SaveState();
    const ScreenRect place = shell.FormRect();
    List.SaveSettings(profile, DirectoryOf(playlistFileName_), WindowOrigin{place.left, place.top});
    // An empty cache leaves no file: nothing was read that it could keep.
    if (Cache.Size() > 0) List.WriteCache();
}

void Tform1::Button5Click() {
    if (!stateFileUnread_ || shell.AskYesNo(kReplaceUnreadQuestion)) SaveState();
    shell.CloseForm();
}
