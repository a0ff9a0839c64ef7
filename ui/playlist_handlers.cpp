// "Save to M3U" and "Load M3U": the list as a play-list file other players read,
// and play-list files other players wrote added to the list, with the files
// that moved since looked for.
#include "platform/text_path.h"
#include "ui/form.h"
#include "ui/shown_progress.h"

namespace {

const char* const kSaveFilter =
    "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|PLS play list (*.pls)|*.pls|"
    "All files (*.*)|*.*";
const char* const kOpenFilter = "Play lists (*.m3u;*.m3u8;*.pls)|*.m3u;*.m3u8;*.pls|All files (*.*)|*.*";
const char* const kLookForThem = "Look for them\xE2\x80\xA6";
const char* const kPickerTitle = "Pick the folder to search, with its subfolders, for the files that were not found.";

}  // namespace

void Tform1::Button10Click() {
    const std::vector<int32_t> rows = RowsOffered();
    PlaylistChoices choices = List.PlaylistChoicesOffered();
    if (SaveDialog->Ask(kSaveFilter, playlistFileName_, choices))
        ShowLeftOut(List.SavePlaylist(playlistFileName_, choices, rows));
}

void Tform1::Button11Click() {
    FinishLoad();
    if (!shell.AskOpenFileName(kOpenFilter, playlistFileName_)) return;
    const ListView view = List.LoadPlaylist(playlistFileName_);
    ShowList(view);
    const LeftOut& leftOut = view.leftOut;
    if (!leftOut.missing.empty() && shell.AskTwoWays(leftOut.message, kLookForThem, "Close"))
        LookForMovedFiles(leftOut.missing);
}

void Tform1::LookForMovedFiles(const std::vector<MissingEntry>& missing) {
    std::string folder = DirectoryOf(playlistFileName_);
    if (!shell.AskFolder(kPickerTitle, folder)) return;
    ShownProgress progress(*this, false);
    ShowList(List.LookForMoved(folder, missing, &progress));
}
