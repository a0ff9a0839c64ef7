// "Save to M3U" and "Load M3U": the list as a play-list file other players read,
// and play-list files other players wrote added to the list, with the files
// that moved since looked for.
#include "platform/text_path.h"
#include "tracklist/playlist/playlist_entries.h"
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
    if (!shell.AskSaveFileName(kSaveFilter, playlistFileName_, "m3u")) return;
    const PlaylistKind kind = PlaylistKindOf(playlistFileName_);
    PlaylistChoices choices = playlistChoices_;
    choices.folder = DeviceFolderFor(choices.folder, Store);
    if (!OptionsDialog1->Ask(choices, kind)) return;
    playlistChoices_ = choices;
    const std::vector<PlaylistItem> items = PlaylistItems(Store, files, Edit2->Text(), CheckBox11->Checked(), CacheUse());
    const WrittenPlaylist written = PlaylistBytes(items, playlistFileName_, kind, codePage, choices);
    files.ReplaceContent(playlistFileName_, written.bytes);
    ReportLeftOut(OutsideFolderMessage(written.outside, choices.folder));
}

void Tform1::Button11Click() {
    if (!shell.AskOpenFileName(kOpenFilter, playlistFileName_)) return;
    std::string leftOut;
    std::vector<MissingEntry> missing;
    const SearchOptions options = OptionsFor("", CheckBox10->Checked());
    if (!AddPlaylistFile(Store, files, codePage, options, playlistFileName_, leftOut, missing)) {
        shell.ShowMessage(leftOut);
        return;
    }
    ListBox1->Clear();
    if (missing.empty()) return ShowFoundEntries(leftOut);
    ShowFoundEntries(std::string());
    if (shell.AskTwoWays(leftOut, kLookForThem, "Close")) LookForMovedFiles(missing, options);
}

void Tform1::LookForMovedFiles(const std::vector<MissingEntry>& missing, const SearchOptions& options) {
    std::string folder = DirectoryOf(playlistFileName_);
    if (!shell.AskFolder(kPickerTitle, folder)) return;
    ShownProgress progress(*this, false);
    const MovedSearch search = FindMovedFiles(files, folder, missing, options, &progress);
    const int added = AddMovedFiles(Store, files, options, search.found);
    Label4->SetText(std::to_string(search.dirsSearched));
    ListBox1->Clear();
    ShowFoundEntries(MovedFilesMessage(added, static_cast<int>(missing.size()), search, folder));
}
