#pragma once
#include <functional>

#include "tests/support/mem_controls.h"
#include "tests/support/mem_dialog_user.h"
#include "ui/fit_dialog.h"

// "Fit to length" on in-memory controls: Run wires them, opens the dialog and
// hands it to the test's script, which plays the user.
class MemFitHost : public FitDialogHost, public MemDialogUser<FitDialog> {
public:
    MemCheckBox Presets[4], Typed, Ways[3], Discs[2];
    MemControl LengthEdit, LengthError, GapEdit, TracksEdit, Status, ApplyButton, SaveButton;
    MemListBox DiscList, LeftOutList;
    // What the user does while the dialog is open.
    std::function<void(MemFitHost&)> script;
    int runs = 0;

    // The dialog, while it is open.
    const FitDialog& Dialog() const { return *dialog_; }

    void Run(FitDialog& dialog) override {
        ++runs;
        closed = false;
        dialog_ = &dialog;
        for (int i = 0; i < 4; ++i) dialog.Presets[i] = &Presets[i];
        for (int i = 0; i < 3; ++i) dialog.Ways[i] = &Ways[i];
        for (int i = 0; i < 2; ++i) dialog.Discs[i] = &Discs[i];
        dialog.Typed = &Typed;
        dialog.LengthEdit = &LengthEdit;
        dialog.LengthError = &LengthError;
        dialog.GapEdit = &GapEdit;
        dialog.TracksEdit = &TracksEdit;
        dialog.DiscList = &DiscList;
        dialog.LeftOutList = &LeftOutList;
        dialog.Status = &Status;
        dialog.ApplyButton = &ApplyButton;
        dialog.SaveButton = &SaveButton;
        dialog.Open();
        if (script) script(*this);
        dialog_ = nullptr;
        // The dialog's rows go with it; the tests read what its lists showed last.
        Keep(DiscList, shownDiscs_);
        Keep(LeftOutList, shownLeftOut_);
    }

private:
    static void Keep(MemListBox& list, TextRows& kept) {
        kept.texts = list.Rows();
        list.Show(kept, static_cast<int>(kept.texts.size()));
    }

    TextRows shownDiscs_, shownLeftOut_;
};
