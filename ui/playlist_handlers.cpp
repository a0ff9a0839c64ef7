// "Save to M3U" and "Load M3U": the list as a play-list file other players read,
// and play-list files other players wrote added to the list.
#include "tracklist/playlist_entries.h"
#include "ui/form.h"

namespace {

const char* const kSaveFilter =
    "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|PLS play list (*.pls)|*.pls|"
    "All files (*.*)|*.*";
const char* const kOpenFilter = "Play lists (*.m3u;*.m3u8;*.pls)|*.m3u;*.m3u8;*.pls|All files (*.*)|*.*";

}  // namespace

void Tform1::Button10Click() {
    if (!shell.AskSaveFileName(kSaveFilter, playlistFileName_, "m3u")) return;
    const PlaylistKind kind = PlaylistKindOf(playlistFileName_);
    PlaylistChoices choices = playlistChoices_;
    choices.folder = DeviceFolderFor(choices.folder, Store);
    if (!OptionsDialog1->Ask(choices, kind)) return;
    playlistChoices_ = choices;
    const std::vector<PlaylistItem> items = PlaylistItems(Store, files, Edit2->Text(), CheckBox11->Checked());
    const WrittenPlaylist written = PlaylistBytes(items, playlistFileName_, kind, codePage, choices);
    files.ReplaceContent(playlistFileName_, written.bytes);
    ReportLeftOut(OutsideFolderMessage(written.outside, choices.folder));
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
