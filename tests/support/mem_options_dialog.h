#pragma once
#include <optional>
#include <vector>

#include "ui/playlist_options.h"

// Records the choices each "Play list options" dialog was shown; answers OK
// with them, or with the reply when one is set, or cancels.
class MemOptionsDialog : public PlaylistOptionsDialog {
public:
    std::vector<PlaylistChoices> shown;
    std::vector<PlaylistKind> kinds;
    bool answer = true;
    std::optional<PlaylistChoices> reply;

    bool Ask(PlaylistChoices& choices, PlaylistKind kind) override {
        shown.push_back(choices);
        kinds.push_back(kind);
        if (answer && reply) choices = *reply;
        return answer;
    }
};
