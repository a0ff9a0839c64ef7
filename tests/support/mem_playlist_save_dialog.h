#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tests/support/mem_shell.h"
#include "tracklist/playlist/playlist_options_view.h"
#include "ui/playlist_save_dialog.h"

// The shell's save dialog with the play list's choices in it: the name is the
// shell's answer (MemShell::saveAnswer, saveFileName). Records the choices
// each dialog was shown and the kind of play list its name saves; Save keeps
// the choices, or the reply when one is set, as the window keeps them.
class MemPlaylistSaveDialog : public PlaylistSaveDialog {
public:
    explicit MemPlaylistSaveDialog(MemShell& shell) : shell_(shell) {}

    std::vector<PlaylistChoices> shown;
    std::vector<PlaylistKind> kinds;
    std::optional<PlaylistChoices> reply;

    bool Ask(const std::string& filter, std::string& fileName, PlaylistChoices& choices) override {
        shown.push_back(choices);
        if (!shell_.AskSaveFileName(filter, fileName, "m3u")) return false;
        kinds.push_back(PlaylistKindOf(fileName));
        if (reply) choices = AcceptedPlaylistChoices(choices, *reply, kinds.back());
        return true;
    }

private:
    MemShell& shell_;
};
