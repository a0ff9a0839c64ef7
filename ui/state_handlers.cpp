// The state file: the list, the options and the position, restored at start-up
// and written when the user leaves with Exit; with it Tarvolin.ini, which keeps
// Exact times, All audio, the last play list's folder and the window's place,
// and the times cache.
#include "platform/text_path.h"
#include "ui/form.h"

namespace {
const char* const kReplaceUnreadQuestion =
    "MP3.CFG could not be read when the program started. Replace it with the current list?";
}  // namespace

void Tform1::ReadCache() { listFiles_.ReadCache(); }

void Tform1::AfterEvent() {
    ShowTimeLeft();
    // A saved list being checked writes the cache once, after its last slice.
    if (List.Cache().Changed() && !List.Loading()) listFiles_.WriteCache();
}

void Tform1::RestoreSettings() {
    const ProgramSettings settings = listFiles_.RestoreSettings(profile);
    if (!settings.playlistFolder.empty()) playlistFileName_ = settings.playlistFolder;
    const std::optional<WindowOrigin> origin = PlacedOrigin(
        settings.origin, shell.FormRect(), [this](const ScreenRect& rect) { return shell.OnAMonitor(rect); });
    if (origin) shell.MoveForm(origin->left, origin->top);
    ShowOptions();
}

void Tform1::LoadState() {
    const ListView view = listFiles_.LoadState();
    ShowOptions();
    ShowList(view);
}

void Tform1::LoadTimerTimer() { ShowList(List.ContinueLoad(ListBox1->ItemIndex())); }

void Tform1::FinishLoad() {
    if (List.Loading()) ShowList(List.FinishLoad(ListBox1->ItemIndex()));
}

void Tform1::Button5Click() {
    FinishLoad();
    const ScreenRect place = shell.FormRect();
    if (!listFiles_.StateUnread() || shell.AskYesNo(kReplaceUnreadQuestion))
        listFiles_.Save(profile, DirectoryOf(playlistFileName_), WindowOrigin{place.left, place.top});
    shell.CloseForm();
}
