/*
 * Settles what the save dialog shows and keeps for the kind of play list that KindBeingSaved
 * finds.
 */
#include "tracklist/playlist/playlist_options_view.h"

#include "platform/text_path.h"

PlaylistOptionsView PlaylistOptionsViewOf(const PlaylistChoices& choices, PlaylistKind kind) {
    PlaylistOptionsView view{choices, kind != PlaylistKind::M3u8};
    if (!view.textEnabled) view.shown.text = PlaylistText::Utf8;
    return view;
}

bool DeviceFieldsEnabled(PathRule paths) { return paths == PathRule::Device; }

PlaylistChoices AcceptedPlaylistChoices(const PlaylistChoices& before, const PlaylistChoices& entered,
                                        PlaylistKind kind) {
    PlaylistChoices accepted = entered;
    // The entered text is the Utf8 put in for display; keeping it would lose the user's choice for
    // other kinds.
    if (kind == PlaylistKind::M3u8) accepted.text = before.text;
    return accepted;
}

PlaylistKind KindBeingSaved(const std::string& typedName, const std::string& typePattern) {
    const std::string name = FileNameOf(typedName);
    if (name.find('.') != std::string::npos) return PlaylistKindOf(name);
    const size_t dot = typePattern.rfind('.');
    // In "*.*" a star follows the last dot, so the pattern names no extension to add.
    if (dot == std::string::npos || typePattern.find('*', dot) != std::string::npos) return PlaylistKind::M3u;
    return PlaylistKindOf(name + typePattern.substr(dot));
}
