#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/playlist/playlist_choices.h"

// Play-list files as other players write and read them: M3U in the ANSI code
// page (or UTF-8, or UTF-16 with a byte order mark), M3U8 in UTF-8, and PLS.
enum class PlaylistKind { M3u, M3u8, Pls };

// The kind the file name's extension says, in any case; other names are M3u.
PlaylistKind PlaylistKindOf(const std::string& fileName);

// One list entry as it is saved.
struct PlaylistItem {
    std::string path;         // absolute Windows path
    std::string displayText;  // the row as the list shows it
    int64_t seconds = 0;  // -1 when unknown
    std::string tagTitle;  // from the file's tags (TagTitle); empty: the title comes from the display text
};

// The row's text without the played marker and without the " [mm:ss]" the
// list appends; anything else is left as it is.
std::string PlaylistTitle(const std::string& displayText);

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
