// Start-up and closing of the window, and the drive and directory selection
// that feeds the path field of the search.
#include "player/connect_player.h"
#include "ui/form.h"

void Tform1::FormCreate() {
    // First: Exact times decides how the saved list is timed.
    RestoreSettings();
    // Before the list, which it times.
    ReadCache();
    // The window is created with the system menu and the minimize button only.
    LoadTimer->SetInterval(kLoadEveryMs);
    LoadState();
    const PlayerPanel panel = ConnectPlayer(Winamp, shell);
    if (panel.enabled) GroupBox1->SetEnabled(true);
    GroupBox1->SetText(panel.caption);
    Randomizer.Seed(clock.MillisecondsOfDay());
    FilterTimer->SetInterval(kFilterEveryMs);
}

void Tform1::FormClose() { Winamp.CloseWinamp(); }

void Tform1::DriveComboBox1Change() { DirectoryOutline1->SetDrive(DriveComboBox1->Drive()); }

void Tform1::DirectoryOutline1Click() { Edit1->SetText(DirectoryOutline1->Directory()); }

void Tform1::DirectoryOutline1Change() { Edit1->SetText(DirectoryOutline1->Directory()); }
