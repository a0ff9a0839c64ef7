/*
 * Makes the play list's bytes from the items, the list's kind taken from its path, by a copy of
 * the choices whose path rule alone is overridden.
 */
#include "tracklist/copy/copy_playlist.h"

#include "tracklist/playlist/playlist_write.h"

std::string CopyPlaylistBytes(const std::vector<PlaylistItem>& items, const std::string& path,
                              const PlaylistChoices& choices, const CodePage& cp) {
    PlaylistChoices relative = choices;
    relative.paths = PathRule::BelowList;
    return PlaylistBytes(items, path, PlaylistKindOf(path), cp, relative).bytes;
}
