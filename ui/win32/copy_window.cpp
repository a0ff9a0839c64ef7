/*
 * Describes the copy dialog as a table of rows and connects the controls made from it to a
 * CopyDialog. Run gives the design to RunModal, which creates the controls and then calls back to
 * wire and open the dialog. From then until RunModal returns, Fire forwards control events to that
 * dialog.
 */
#include "ui/win32/copy_window.h"

#include <iterator>

namespace {

// In tab order; each field follows the label that names it.
const DialogRow kCopyLayout[] = {
    {0, Part::Label, 8, 11, 64, 13, "To folder:"},
    {copy_id::FolderEdit, Part::Edit, 80, 8, 256, 21, ""},
    {copy_id::BrowseButton, Part::Button, 342, 7, 70, 23, "&Browse..."},
    {copy_id::FreeSpace, Part::Label, 80, 33, 332, 13, ""},
    {0, Part::Label, 8, 54, 64, 13, "Names:"},
    {copy_id::KeepNames, Part::FirstRadio, 80, 52, 120, 17, "&Keep the names"},
    {copy_id::NumberNames, Part::Radio, 210, 52, 200, 17, "&Number them in list order"},
    {0, Part::Label, 8, 76, 64, 13, "Folders:"},
    {copy_id::OneFolder, Part::FirstRadio, 80, 74, 120, 17, "All in &one folder"},
    {copy_id::KeepFolders, Part::Radio, 210, 74, 200, 17, "Keep the &folders below FOLDER"},
    {0, Part::Label, 80, 98, 52, 13, "FOLDER:"},
    {copy_id::KeptBelowEdit, Part::Edit, 136, 95, 276, 21, ""},
    {0, Part::Label, 8, 124, 64, 13, "Play list:"},
    {copy_id::ListNone, Part::FirstRadio, 80, 122, 60, 17, "None"},
    {copy_id::ListM3u, Part::Radio, 150, 122, 60, 17, "M3U"},
    {copy_id::ListM3u8, Part::Radio, 220, 122, 60, 17, "M3U8"},
    {copy_id::ListPls, Part::Radio, 290, 122, 60, 17, "PLS"},
    {0, Part::Label, 8, 146, 64, 13, "Fit:"},
    {copy_id::AmountAll, Part::FirstRadio, 80, 144, 60, 17, "&All"},
    {copy_id::AmountInOrder, Part::Radio, 150, 144, 120, 17, "Only what f&its"},
    {copy_id::AmountBest, Part::Radio, 280, 144, 130, 17, "Best fit by si&ze"},
    {0, Part::Label, 80, 170, 120, 13, "Device size (e.g. 4 GB):"},
    {copy_id::DeviceSizeEdit, Part::Edit, 206, 167, 80, 21, ""},
    {copy_id::Verify, Part::CheckBox, 8, 194, 300, 17, "&Verify: read each copy back and compare it"},
    {copy_id::Status, Part::Label, 8, 220, 404, 13, ""},
    {copy_id::OkButton, Part::DefaultButton, 256, 242, 75, 23, "OK"},
    {copy_id::CancelButton, Part::Button, 337, 242, 75, 23, "Cancel"},
};

// The client size leaves a margin of 8 around the Cancel button: 337 + 75 + 8 = 420 wide and 242 +
// 23 + 8 = 273 high.
const DialogDesign kCopyDesign = {L"TCopyFiles", L"Copy files", 420, 273, kCopyLayout, std::size(kCopyLayout),
                                  copy_id::FolderEdit, copy_id::OkButton, copy_id::CancelButton};

}  // namespace

void Win32CopyHost::Run(CopyDialog& dialog) {
    RunModal(kCopyDesign, [&] {
        Wire(dialog);
        // Until this is set, Fire answers false and drops the event, so the dialog gets none
        // before its control pointers are filled in. It is set before Open so that events raised
        // in there arrive.
        dialog_ = &dialog;
        dialog.Open();
    });
    // If the window could not be created, the callback never ran and this was null all along.
    dialog_ = nullptr;
}

void Win32CopyHost::Wire(CopyDialog& dialog) {
    // The loops count up from the first ID of each radio group, so the IDs of a group must be
    // consecutive and in the order of the dialog's array. The pointers belong to the dialog
    // window's controls and are valid only until RunModal clears those on closing. As gives null
    // for an ID that is not found or has another type.
    for (int i = 0; i < 2; ++i) dialog.Names[i] = As<CheckBox>(copy_id::KeepNames + i);
    for (int i = 0; i < 2; ++i) dialog.Folders[i] = As<CheckBox>(copy_id::OneFolder + i);
    for (int i = 0; i < 4; ++i) dialog.Lists[i] = As<CheckBox>(copy_id::ListNone + i);
    for (int i = 0; i < 3; ++i) dialog.Amounts[i] = As<CheckBox>(copy_id::AmountAll + i);
    dialog.FolderEdit = As<Control>(copy_id::FolderEdit);
    dialog.FreeSpace = As<Control>(copy_id::FreeSpace);
    dialog.KeptBelowEdit = As<Control>(copy_id::KeptBelowEdit);
    dialog.DeviceSizeEdit = As<Control>(copy_id::DeviceSizeEdit);
    dialog.Verify = As<CheckBox>(copy_id::Verify);
    dialog.Status = As<Control>(copy_id::Status);
}
