#pragma once
#include "tracklist/playlist_choices.h"
#include "tracklist/playlist/playlist_file.h"

// "Play list options", the dialog Save to M3U opens after the save dialog:
// how the list's paths and text are written. Shown with the choices; the user
// changes them and presses OK (true) or cancels (false, choices untouched).
// The text choice does not apply to an .m3u8 (always UTF-8 without a mark).
class PlaylistOptionsDialog {
public:
    virtual ~PlaylistOptionsDialog() = default;
    virtual bool Ask(PlaylistChoices& choices, PlaylistKind kind) = 0;
};

// The dialog's control IDs; the end-to-end tests find its fields by them.
namespace options_id {
enum : int {
    PathsGroup = 300, PathsBelow, PathsRelative, PathsAbsolute, PathsDevice, FolderLabel, Folder, PrefixLabel, Prefix,
    SeparatorsGroup, Backslash, Slash,
    TextGroup, TextAnsi, TextUtf8, TextUtf8WithMark,
    LineEndsGroup, CrLf, Lf,
};
}  // namespace options_id
