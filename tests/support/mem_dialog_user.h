#pragma once
#include <string>

#include "tests/support/mem_controls.h"

// The user of a dialog on in-memory controls, as a test's script plays them:
// fields typed, buttons pressed, one of a group of radio buttons chosen.
// Pressing a control that closes the dialog ends it.
template <class Dialog>
class MemDialogUser {
public:
    bool closed = false;

    void Press(int control) {
        if (!closed && dialog_->Fire(control)) closed = true;
    }
    void Type(Control& field, int control, const std::string& text) {
        field.SetText(text);
        Press(control);
    }
    // A check box clicked: it reports its new state with the click.
    void Tick(MemCheckBox& box, int control, bool checked) {
        box.SetChecked(checked);
        if (!closed && dialog_->Fire(control, checked)) closed = true;
    }
    void Choose(MemCheckBox* group, int count, int k, int firstControl) {
        for (int i = 0; i < count; ++i) group[i].SetChecked(i == k);
        Press(firstControl + k);
    }

protected:
    Dialog* dialog_ = nullptr;
};
