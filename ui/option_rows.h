#pragma once
#include <vector>

#include "tracklist/list_options.h"
#include "ui/layout.h"

// Every option's check box, one row each: its control, caption and place in
// the design, and the option of the list it shows and sets. A box is designed
// checked when its option is on by default.
struct OptionBox {
    ControlRow design;  // its state left out: the option's default gives it
    ListSwitch option;
};

const std::vector<OptionBox>& OptionBoxes();
// The option's box, or none for another control.
const OptionBox* OptionBoxOf(int id);
// The box's row of the design, checked as the option is by default.
ControlRow OptionBoxDesign(int id);
