#pragma once
#include <windows.h>

#include "ui/playlist_options.h"

// The options dialog as a modal dialog of the main window: its controls made
// from a table when it opens, Esc and Cancel leave it, Enter is OK.
class Win32PlaylistOptionsDialog : public PlaylistOptionsDialog {
public:
    void SetOwner(HWND owner) { owner_ = owner; }
    bool Ask(PlaylistChoices& choices, PlaylistKind kind) override;

private:
    HWND owner_ = nullptr;
};
