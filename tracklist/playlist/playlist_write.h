#pragma once
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/playlist_choices.h"
#include "tracklist/playlist/playlist_file.h"

// The whole file for the items: "#EXTM3U", then "#EXTINF:<seconds>,<title>" and
// the path of each entry (the title its tagTitle, else PlaylistTitle of its row), every line ending in CR LF. Paths in the play list's
// folder or below it are written relative to that folder. M3u8 is UTF-8; M3u,
// and a PLS file for a Pls name, are in the ANSI code page when every character
// fits it, else UTF-8 after a byte order mark.
std::string DefaultPlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& playlistPath, PlaylistKind kind,
                     const CodePage& cp);

struct WrittenPlaylist {
    std::string bytes;
    int outside = 0;  // files the Device rule found outside its folder and wrote absolute
};

// The file as DefaultPlaylistBytes writes it, its paths, text and line ends by the
// choices: the default choices give DefaultPlaylistBytes's bytes. An M3u8 is UTF-8
// without a byte-order mark whatever the text choice.
WrittenPlaylist PlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& playlistPath,
                              PlaylistKind kind, const CodePage& cp, const PlaylistChoices& choices);
