// "Save to M3U" and "Load M3U": the list as a play-list file other players read,
// and play-list files other players wrote added to the list.
#include "tracklist/playlist_entries.h"
#include "ui/form.h"

namespace {

const char* const kSaveFilter = "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|All files (*.*)|*.*";
const char* const kOpenFilter = "Play lists (*.m3u;*.m3u8;*.pls)|*.m3u;*.m3u8;*.pls|All files (*.*)|*.*";

}  // namespace

void Tform1::Button10Click() {
    if (!shell.AskSaveFileName(kSaveFilter, playlistFileName_, "m3u")) return;
    const std::vector<PlaylistItem> items = PlaylistItems(Store, files, Edit2->Text(), CheckBox11->Checked());
    const std::string bytes =
        M3uBytes(items, playlistFileName_, PlaylistKindOf(playlistFileName_), codePage);
    files.ReplaceContent(playlistFileName_, bytes);
}

void Tform1::Button11Click() {
    if (!shell.AskOpenFileName(kOpenFilter, playlistFileName_)) return;
    std::string leftOut;
    if (!AddPlaylistFile(Store, files, codePage, OptionsFor("", CheckBox10->Checked()), playlistFileName_, leftOut)) {
        shell.ShowMessage(leftOut);
        return;
    }
    ListBox1->Clear();
    ShowFoundEntries(leftOut);
}
