#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
