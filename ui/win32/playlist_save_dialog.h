#pragma once
#include <windows.h>

#include "platform/win32/win32_shell.h"
#include "ui/playlist_save_dialog.h"

// "Save to M3U"'s dialog as the system's save dialog of the main window, with
// the play list's choices made from a table in a panel below its own controls.
class Win32PlaylistSaveDialog : public PlaylistSaveDialog {
public:
    explicit Win32PlaylistSaveDialog(Win32Shell& shell) : shell_(shell) {}
    void SetOwner(HWND owner) { owner_ = owner; }
    bool Ask(const std::string& filter, std::string& fileName, PlaylistChoices& choices) override;

private:
    Win32Shell& shell_;
    HWND owner_ = nullptr;
};
