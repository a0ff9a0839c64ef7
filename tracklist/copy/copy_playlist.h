#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/playlist_choices.h"
#include "tracklist/playlist/playlist_file.h"

// The play list written beside the copies. It names them relative to its own
// folder, so that it plays wherever the folder goes.

// What it is written from: the list's entries as a play list saves them
// (PlaylistItems), one per entry, and the choices of Save to M3U, whose
// separators, text and line ends it keeps.
struct CopyPlaylistSource {
    std::vector<PlaylistItem> listed;
    PlaylistChoices choices;
};

// The play list's bytes at the path, its kind by the path's extension, for
// the items (each with its copy's path).
std::string CopyPlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& path,
                              const PlaylistChoices& choices, const CodePage& cp);
