// "Copy files...": the list's files copied to a folder or a stick through the
// dialog; the list itself does not change.
#include "tracklist/statefile/settings_file.h"
#include "ui/form.h"

void Tform1::CopyFilesClick() {
    CopyDialog dialog({List, copier, shell, profile, SettingsFilePath(files), pump, clock});
    CopyFilesHost->Run(dialog);
}
