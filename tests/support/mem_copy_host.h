#pragma once
#include <functional>

#include "tests/support/mem_controls.h"
#include "ui/copy_dialog.h"

// "Copy files" on in-memory controls: Run wires them, opens the dialog and
// hands it to the test's script, which plays the user.
class MemCopyHost : public CopyDialogHost {
public:
    MemControl FolderEdit, FreeSpace, KeptBelowEdit, DeviceSizeEdit, Status;
    MemCheckBox Names[2], Folders[2], Lists[4], Amounts[3], Verify;
    std::function<void(MemCopyHost&)> script;
    bool closed = false;

    // The user changes or presses a control of the dialog.
    void Press(int control) {
        if (!closed && dialog_->Fire(control)) closed = true;
    }
    void Type(Control& field, int control, const std::string& text) {
        field.SetText(text);
        Press(control);
    }
    void Choose(MemCheckBox* group, int count, int k, int firstControl) {
        for (int i = 0; i < count; ++i) group[i].SetChecked(i == k);
        Press(firstControl + k);
    }

    void Run(CopyDialog& dialog) override {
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
        dialog.Open();
        if (script) script(*this);
        dialog_ = nullptr;
    }

private:
    CopyDialog* dialog_ = nullptr;
};
