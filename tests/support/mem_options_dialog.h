#pragma once
#include <optional>
#include <vector>

#include "tracklist/playlist/playlist_options_view.h"
#include "ui/playlist_options.h"

// Records the choices each "Play list options" dialog was shown; answers OK
// with them, or with the reply when one is set (kept as the window's OK keeps
// it), or cancels.
class MemOptionsDialog : public PlaylistOptionsDialog {
public:
    std::vector<PlaylistChoices> shown;
    std::vector<PlaylistKind> kinds;
    bool answer = true;
    std::optional<PlaylistChoices> reply;

    bool Ask(PlaylistChoices& choices, PlaylistKind kind) override {
        shown.push_back(choices);
        kinds.push_back(kind);
        if (answer && reply) choices = AcceptedPlaylistChoices(choices, *reply, kind);
        return answer;
    }
};
