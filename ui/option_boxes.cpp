// The options' check boxes and fields: each tells the list its own state when
// the user changes it, and all show what the list holds after start-up.
#include "ui/control_ids.h"
#include "ui/form.h"

namespace {

struct OptionBox {
    int control;
    CheckBox* Tform1::*box;
    bool& (*option)(ListOptions& options);
};

const OptionBox kOptionBoxes[] = {
    {control_id::CheckBox1, &Tform1::CheckBox1, [](ListOptions& o) -> bool& { return o.format.spacesToUnderscores; }},
    {control_id::CheckBox2, &Tform1::CheckBox2, [](ListOptions& o) -> bool& { return o.format.backslashesToSpaces; }},
    {control_id::CheckBox3, &Tform1::CheckBox3, [](ListOptions& o) -> bool& { return o.format.underscoresToSpaces; }},
    {control_id::CheckBox4, &Tform1::CheckBox4, [](ListOptions& o) -> bool& { return o.format.cutExtension; }},
    {control_id::CheckBox7, &Tform1::CheckBox7, [](ListOptions& o) -> bool& { return o.format.cutFirst; }},
    {control_id::CheckBox8, &Tform1::CheckBox8, [](ListOptions& o) -> bool& { return o.format.cutBeforeLast; }},
    {control_id::CheckBox5, &Tform1::CheckBox5, [](ListOptions& o) -> bool& { return o.addSub; }},
    {control_id::CheckBox6, &Tform1::CheckBox6, [](ListOptions& o) -> bool& { return o.upcaseDir; }},
    {control_id::CheckBox9, &Tform1::CheckBox9, [](ListOptions& o) -> bool& { return o.random; }},
    {control_id::CheckBox10, &Tform1::CheckBox10, [](ListOptions& o) -> bool& { return o.addMp3; }},
    {control_id::CheckBox11, &Tform1::CheckBox11, [](ListOptions& o) -> bool& { return o.exactTimes; }},
    {control_id::CheckBox12, &Tform1::CheckBox12, [](ListOptions& o) -> bool& { return o.allAudio; }},
};

}  // namespace

void Tform1::OptionBoxClick(int control, bool checked) {
    for (const OptionBox& row : kOptionBoxes)
        if (row.control == control) row.option(List.Options) = checked;
}

void Tform1::Edit2Change() { List.Options.rateText = Edit2->Text(); }

void Tform1::Edit3Change() { List.Options.format.countText = Edit3->Text(); }

void Tform1::ShowOptions() {
    for (const OptionBox& row : kOptionBoxes) (this->*row.box)->SetChecked(row.option(List.Options));
    Edit2->SetText(List.Options.rateText);
    Edit3->SetText(List.Options.format.countText);
    RowsByTags->SetChecked(List.Options.rows.byTags);
    RowFormatEdit->SetText(List.Options.rows.format);
}
