#pragma once
#include <string>

#include "tracklist/playlist_choices.h"

// "Save to M3U"'s one dialog: the standard save dialog with the filter (pairs
// separated by "|"), opened on fileName, and below its own controls the play
// list's choices, shown as given: how the list's paths and text are written.
// Save gives the name and the choices as the user left them, the text choice
// as the kind saved keeps it (an .m3u8 is always UTF-8 without a mark);
// Cancel returns false and leaves both untouched.
class PlaylistSaveDialog {
public:
    virtual ~PlaylistSaveDialog() = default;
    virtual bool Ask(const std::string& filter, std::string& fileName, PlaylistChoices& choices) = 0;
};

// The choices' control IDs; the end-to-end tests find them by these.
namespace options_id {
enum : int {
    PathsGroup = 300, PathsBelow, PathsRelative, PathsAbsolute, PathsDevice, FolderLabel, Folder, PrefixLabel, Prefix,
    SeparatorsGroup, Backslash, Slash,
    TextGroup, TextAnsi, TextUtf8, TextUtf8WithMark,
    LineEndsGroup, CrLf, Lf,
};
}  // namespace options_id
