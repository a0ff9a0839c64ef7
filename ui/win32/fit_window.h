#pragma once
#include <windows.h>

#include "platform/win32/win32_shell.h"
#include "ui/fit_dialog.h"
#include "ui/win32/dialog_window.h"

// "Fit to length" as a modal window of its own over the main window: a label
// beside each field, the discs drawn with a bar of how full each is, Esc and
// Cancel close it, Enter fits again.
class Win32FitHost : public FitDialogHost, public DialogWindow {
public:
    explicit Win32FitHost(Win32Shell& shell) : DialogWindow(shell) {}
    void Run(FitDialog& dialog) override;

private:
    bool Fire(int id, bool) override { return dialog_ && dialog_->Fire(id); }
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void Wire(FitDialog& dialog);
    void DrawDisc(const DRAWITEMSTRUCT& item);

    FitDialog* dialog_ = nullptr;
};
