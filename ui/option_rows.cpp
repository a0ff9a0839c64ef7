#include "ui/option_rows.h"

#include <stdexcept>

#include "ui/control_ids.h"

const std::vector<OptionBox>& OptionBoxes() {
    using namespace control_id;
    static const std::vector<OptionBox> boxes = {
    {{CheckBox1, Kind::CheckBox, Panel2, 8, 8, 97, 17, "\"   \"  with \" _ \"", 0, 0, Picture::None},
     ListSwitch::SpacesToUnderscores},
    {{CheckBox2, Kind::CheckBox, Panel2, 8, 24, 97, 17, "\" \\ \" with \"   \"", 1, 0, Picture::None},
     ListSwitch::BackslashesToSpaces},
    {{CheckBox3, Kind::CheckBox, Panel2, 8, 40, 97, 17, "\" _ \" with \"   \"", 2, 0, Picture::None},
     ListSwitch::UnderscoresToSpaces},
    {{CheckBox4, Kind::CheckBox, Panel2, 8, 56, 97, 17, "Cut \".MP3\"", 3, 0, Picture::None},
     ListSwitch::CutExtension},
    {{CheckBox7, Kind::CheckBox, Panel2, 120, 40, 41, 17, "FL", 6, 0, Picture::None},
     ListSwitch::CutFirst},
    {{CheckBox8, Kind::CheckBox, Panel2, 176, 40, 41, 17, "FR", 7, 0, Picture::None},
     ListSwitch::CutBeforeLast},
    {{CheckBox5, Kind::CheckBox, Panel1, 8, 184, 65, 17, "Add Sub", 7, 0, Picture::None},
     ListSwitch::AddSub},
    {{CheckBox6, Kind::CheckBox, Panel1, 88, 184, 81, 17, "Upcase Dir", 9, 0, Picture::None},
     ListSwitch::UpcaseDir},
    {{CheckBox9, Kind::CheckBox, GroupBox1, 280, 37, 65, 17, "Random", 3, 0, Picture::None},
     ListSwitch::Random},
    {{CheckBox10, Kind::CheckBox, Panel1, 8, 200, 97, 17, "Add MP3", 11, 0, Picture::None},
     ListSwitch::AddMp3},
    {{ExactTimesBox, Kind::CheckBox, Panel1, 8, 216, 97, 17, "Exact times", 12, 0, Picture::None},
     ListSwitch::ExactTimes},
    {{AllAudioBox, Kind::CheckBox, Panel1, 8, 232, 97, 17, "All audio", 13, 0, Picture::None},
     ListSwitch::AllAudio},
    };
    return boxes;
}

const OptionBox* OptionBoxOf(int id) {
    for (const OptionBox& box : OptionBoxes())
        if (box.design.id == id) return &box;
    return nullptr;
}

ControlRow OptionBoxDesign(int id) {
    const OptionBox* box = OptionBoxOf(id);
    if (!box) throw std::logic_error("not an option's check box");
    ListOptions defaults;
    ControlRow row = box->design;
    if (defaults[box->option]) row.flags |= Checked;
    return row;
}
