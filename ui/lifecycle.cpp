// Start-up of the window, and the drive and directory selection that feeds
// the path field of the search.
#include "ui/form.h"

void Tform1::FormCreate() {
    TotalSeconds = 0;
    // The window is created with the system menu and the minimize button only.
    CurrentPath.clear();
    ClearPlayedMarks();
    LoadState();
    Paused = 0;
    Desktop->RandomizeFromClock();
}

void Tform1::DriveComboBox1Change() { DirectoryOutline1->SetDrive(DriveComboBox1->Drive()); }

void Tform1::DirectoryOutline1Click() { Edit1->SetText(DirectoryOutline1->Directory()); }

void Tform1::DirectoryOutline1Change() { Edit1->SetText(DirectoryOutline1->Directory()); }
