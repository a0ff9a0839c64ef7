/*
 * Ties each option's check box to the option it stands for. The layout takes its rows from here
 * through OptionBoxDesign, the click handler finds the option through OptionBoxOf, and ShowOptions
 * walks the whole table. The rows carry no Checked flag; it is worked out from a default
 * ListOptions.
 */
#include "ui/option_rows.h"

#include <stdexcept>

#include "ui/control_ids.h"

const std::vector<OptionBox>& OptionBoxes() {
    using namespace control_id;
    // A local static is filled on the first call, which matters because the layout's global table
    // calls in here while it is itself being initialised.
    static const std::vector<OptionBox> boxes = {
    {{CheckBox1, Kind::CheckBox, Panel2, 8, 8, 97, 17, "\"   \"  with \" _ \"", 0, 0, Picture::None},
     &FormatOptions::spacesToUnderscores},
    {{CheckBox2, Kind::CheckBox, Panel2, 8, 24, 97, 17, "\" \\ \" with \"   \"", 1, 0, Picture::None},
     &FormatOptions::backslashesToSpaces},
    {{CheckBox3, Kind::CheckBox, Panel2, 8, 40, 97, 17, "\" _ \" with \"   \"", 2, 0, Picture::None},
     &FormatOptions::underscoresToSpaces},
    {{CheckBox4, Kind::CheckBox, Panel2, 8, 56, 97, 17, "Cut \".MP3\"", 3, 0, Picture::None},
     &FormatOptions::cutExtension},
    {{CheckBox7, Kind::CheckBox, Panel2, 120, 40, 41, 17, "FL", 6, 0, Picture::None},
     &FormatOptions::cutFirst},
    {{CheckBox8, Kind::CheckBox, Panel2, 176, 40, 41, 17, "FR", 7, 0, Picture::None},
     &FormatOptions::cutBeforeLast},
    {{CheckBox5, Kind::CheckBox, Panel1, 8, 184, 65, 17, "Add Sub", 7, 0, Picture::None},
     &ListOptions::addSub},
    {{CheckBox6, Kind::CheckBox, Panel1, 88, 184, 81, 17, "Upcase Dir", 9, 0, Picture::None},
     &ListOptions::upcaseDir},
    {{CheckBox9, Kind::CheckBox, GroupBox1, 280, 37, 65, 17, "Random", 3, 0, Picture::None},
     &ListOptions::random},
    {{CheckBox10, Kind::CheckBox, Panel1, 8, 200, 97, 17, "Add MP3", 11, 0, Picture::None},
     &ListOptions::addMp3},
    {{ExactTimesBox, Kind::CheckBox, Panel1, 8, 216, 97, 17, "Exact times", 12, 0, Picture::None},
     &ListOptions::exactTimes},
    {{AllAudioBox, Kind::CheckBox, Panel1, 8, 232, 97, 17, "All audio", 13, 0, Picture::None},
     &ListOptions::allAudio},
    };
    return boxes;
}

const OptionBox* OptionBoxOf(int id) {
    // The pointer stays valid because the table is never changed after it is built.
    for (const OptionBox& box : OptionBoxes())
        if (box.design.id == id) return &box;
    return nullptr;
}

ControlRow OptionBoxDesign(int id) {
    const OptionBox* box = OptionBoxOf(id);
    // The layout calls this during static initialisation, where nothing can catch the exception,
    // so a wrong ID in its table ends the program at start.
    if (!box) throw std::logic_error("not an option's check box");
    ListOptions defaults;
    // A copy, so that the flag set below does not reach the shared table.
    ControlRow row = box->design;
    if (box->option.In(defaults)) row.flags |= Checked;
    return row;
}
