/*
 * Gives a copy dialog in-memory controls and lets a test act on it while Run is on the stack. The
 * script's presses reach the dialog through dialog_, which is set only during Run.
 */
#pragma once
#include <functional>

#include "tests/support/mem_controls.h"
#include "tests/support/mem_dialog_user.h"
#include "ui/copy_dialog.h"

// "Copy files" on in-memory controls: Run wires them, opens the dialog and
// hands it to the test's script, which plays the user.
class MemCopyHost : public CopyDialogHost, public MemDialogUser<CopyDialog> {
public:
    MemControl FolderEdit, FreeSpace, KeptBelowEdit, DeviceSizeEdit, Status;
    MemCheckBox Names[2], Folders[2], Lists[4], Amounts[3], Verify;
    std::function<void(MemCopyHost&)> script;

    void Run(CopyDialog& dialog) override {
        // Cleared on each run, as Press ignores everything once a dialog has closed.
        closed = false;
        dialog_ = &dialog;
        for (int i = 0; i < 2; ++i) dialog.Names[i] = &Names[i];
        for (int i = 0; i < 2; ++i) dialog.Folders[i] = &Folders[i];
        for (int i = 0; i < 4; ++i) dialog.Lists[i] = &Lists[i];
        for (int i = 0; i < 3; ++i) dialog.Amounts[i] = &Amounts[i];
        dialog.FolderEdit = &FolderEdit;
        dialog.FreeSpace = &FreeSpace;
        dialog.KeptBelowEdit = &KeptBelowEdit;
        dialog.DeviceSizeEdit = &DeviceSizeEdit;
        dialog.Verify = &Verify;
        dialog.Status = &Status;
        // Opened only after every control is wired, so that Open finds them all in place.
        dialog.Open();
        if (script) script(*this);
        dialog_ = nullptr;
    }
};
