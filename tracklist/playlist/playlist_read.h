#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/playlist/playlist_file.h"

// What the play list says of an entry besides its path.
struct EntryNote {
    int64_t seconds = -1;      // its #EXTINF or LengthN; -1 when it gives none
    bool otherDevice = false;  // a path rooted with "/", as a phone or a media server names its files
};

struct PlaylistRead {
    std::vector<std::string> paths;  // absolute Windows paths, in play-list order
    std::vector<EntryNote> notes;    // one for each path
    int addresses = 0;               // http:// and other non-file addresses, left out
    int undecodable = 0;             // entries whose bytes are no text in the file's encoding, left out
};

// The entries of a play list file of the kind its name says. Relative paths
// are taken from the play list's folder. Bytes it cannot use are left out.
PlaylistRead ReadPlaylist(const std::string& bytes, const std::string& playlistPath, const CodePage& cp);
