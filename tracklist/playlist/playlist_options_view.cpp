#include "tracklist/playlist/playlist_options_view.h"

PlaylistOptionsView PlaylistOptionsViewOf(const PlaylistChoices& choices, PlaylistKind kind) {
    PlaylistOptionsView view{choices, kind != PlaylistKind::M3u8};
    if (!view.textEnabled) view.shown.text = PlaylistText::Utf8;
    return view;
}

bool DeviceFieldsEnabled(PathRule paths) { return paths == PathRule::Device; }

PlaylistChoices AcceptedPlaylistChoices(const PlaylistChoices& before, const PlaylistChoices& entered,
                                        PlaylistKind kind) {
    PlaylistChoices accepted = entered;
    if (kind == PlaylistKind::M3u8) accepted.text = before.text;
    return accepted;
}
