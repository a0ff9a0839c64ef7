// Start-up and closing of the window, and the drive and directory selection
// that feeds the path field of the search.
#include "ui/form.h"

namespace {
// Where the player is started from when none answers at start-up.
const char* const kPlayerProgramFile = "c:\\Program Files\\WinAm\\winamp.exe";
}  // namespace

void Tform1::FormCreate() {
    // First: Exact times decides how the saved list is timed.
    RestoreSettings();
    // Before the list, which it times.
    ReadCache();
    // The window is created with the system menu and the minimize button only.
    LoadState();
    if (!Winamp.DetectWinamp()) shell.StartHidden(kPlayerProgramFile);
    if (Winamp.DetectWinamp()) {
        GroupBox1->SetEnabled(true);
        GroupBox1->SetText("WinAmp Player  ver. " + Winamp.WinampVersion.Text);
    } else {
        GroupBox1->SetText("Can't play WinAmp is not presented!");
    }
    Randomizer.Seed(clock.MillisecondsOfDay());
}

void Tform1::FormClose() { Winamp.CloseWinamp(); }

void Tform1::DriveComboBox1Change() { DirectoryOutline1->SetDrive(DriveComboBox1->Drive()); }

void Tform1::DirectoryOutline1Click() { Edit1->SetText(DirectoryOutline1->Directory()); }

void Tform1::DirectoryOutline1Change() { Edit1->SetText(DirectoryOutline1->Directory()); }
