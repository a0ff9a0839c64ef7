#pragma once
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist_choices.h"

// The rules of the "Play list options" dialog, apart from its window: what it
// shows for the choices and the kind of play list being saved, which of its
// fields take input, and what its OK keeps.
struct PlaylistOptionsView {
    PlaylistChoices shown;  // the choices as the dialog shows them
    bool textEnabled;       // the text choice applies; an .m3u8 is always UTF-8 without a mark
};

PlaylistOptionsView PlaylistOptionsViewOf(const PlaylistChoices& choices, PlaylistKind kind);

// FOLDER and PREFIX (and their labels) take input only while the Device rule is chosen.
bool DeviceFieldsEnabled(PathRule paths);

// The choices after OK, from those the dialog was shown and those it holds:
// an .m3u8, whose text choice does not apply, keeps the text chosen before.
PlaylistChoices AcceptedPlaylistChoices(const PlaylistChoices& before, const PlaylistChoices& entered,
                                        PlaylistKind kind);
