#pragma once
#include "platform/win32/win32_shell.h"
#include "ui/copy_dialog.h"
#include "ui/win32/dialog_window.h"

// "Copy files" as a modal window of its own over the main window: a label
// beside each field, Esc and Cancel close it, Enter is OK.
class Win32CopyHost : public CopyDialogHost, public DialogWindow {
public:
    explicit Win32CopyHost(Win32Shell& shell) : DialogWindow(shell) {}
    void Run(CopyDialog& dialog) override;

private:
    bool Fire(int id, bool checked) override { return dialog_ && dialog_->Fire(id, checked); }
    void Wire(CopyDialog& dialog);

    CopyDialog* dialog_ = nullptr;
};
