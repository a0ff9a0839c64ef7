#pragma once
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist_choices.h"

// The rules of the play list's choices in the save dialog, apart from its
// window: what they show for the kind of play list being saved, which of
// their fields take input, and what Save keeps.
struct PlaylistOptionsView {
    PlaylistChoices shown;  // the choices as the dialog shows them
    bool textEnabled;       // the text choice applies; an .m3u8 is always UTF-8 without a mark
};

PlaylistOptionsView PlaylistOptionsViewOf(const PlaylistChoices& choices, PlaylistKind kind);

// FOLDER and PREFIX (and their labels) take input only while the Device rule is chosen.
bool DeviceFieldsEnabled(PathRule paths);

// The kind of play list the save dialog is about to write: that of the name
// typed, or, when it has no extension, of the type chosen (its pattern, as
// "*.m3u8"), whose extension the dialog adds; an .m3u where the type adds none.
PlaylistKind KindBeingSaved(const std::string& typedName, const std::string& typePattern);

// The choices after Save, from those the dialog was shown and those it holds:
// an .m3u8, whose text choice does not apply, keeps the text chosen before.
PlaylistChoices AcceptedPlaylistChoices(const PlaylistChoices& before, const PlaylistChoices& entered,
                                        PlaylistKind kind);
