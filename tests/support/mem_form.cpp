#include "tests/support/mem_form.h"

#include <iterator>

#include "ui/layout.h"

MemForm::MemForm(FileSystem& fileSystem, CodePage* pageOfNames)
    : form({bus, fileSystem, shell, clock, pageOfNames ? *pageOfNames : codePage, ini, pump}) {
    form.ListBox1 = &ListBox1;
    form.Edit1 = &Edit1;
    form.Edit2 = &Edit2;
    form.Edit3 = &Edit3;
    form.Label1 = &Label1;
    form.Label4 = &Label4;
    form.Label6 = &Label6;
    form.Label7 = &Label7;
    form.Label8 = &Label8;
    form.Label9 = &Label9;
    form.Label12 = &Label12;
    form.Label14 = &Label14;
    form.Button3 = &Button3;
    form.Button4 = &Button4;
    form.GroupBox1 = &GroupBox1;
    form.Timer1 = &Timer1;
    form.TrackBar1 = &TrackBar1;
    form.FitHost = &fitHost;
    form.OptionsDialog1 = &OptionsDialog1;
    CheckBox* boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6,
                         &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10, &CheckBox11, &CheckBox12};
    CheckBox** slots[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3, &form.CheckBox4,
                          &form.CheckBox5, &form.CheckBox6, &form.CheckBox7, &form.CheckBox8,
                          &form.CheckBox9, &form.CheckBox10, &form.CheckBox11, &form.CheckBox12};
    for (size_t i = 0; i < std::size(boxes); ++i) *slots[i] = boxes[i];
    ListBox1.ReportTo(events, control_id::ListBox1);
    TrackBar1.ReportTo(events, control_id::TrackBar1);

    // The designed texts and states, from the window's own table.
    const std::pair<int, Control*> controls[] = {
        {control_id::Edit1, &Edit1},     {control_id::Edit2, &Edit2},     {control_id::Edit3, &Edit3},   {control_id::Label1, &Label1},
        {control_id::Label4, &Label4},   {control_id::Label6, &Label6},   {control_id::Label7, &Label7}, {control_id::Label8, &Label8},
        {control_id::Label9, &Label9},   {control_id::Label12, &Label12}, {control_id::Label14, &Label14}, {control_id::Button3, &Button3}, {control_id::Button4, &Button4},
        {control_id::GroupBox1, &GroupBox1}, {control_id::Timer1, &Timer1},
    };
    const std::pair<int, CheckBox*> checkBoxes[] = {
        {control_id::CheckBox1, &CheckBox1}, {control_id::CheckBox2, &CheckBox2}, {control_id::CheckBox3, &CheckBox3},
        {control_id::CheckBox4, &CheckBox4}, {control_id::CheckBox5, &CheckBox5}, {control_id::CheckBox6, &CheckBox6},
        {control_id::CheckBox7, &CheckBox7}, {control_id::CheckBox8, &CheckBox8}, {control_id::CheckBox9, &CheckBox9},
        {control_id::CheckBox10, &CheckBox10}, {control_id::CheckBox11, &CheckBox11},
        {control_id::CheckBox12, &CheckBox12},
    };
    for (const ControlRow& row : Layout()) {
        for (const auto& [id, control] : controls) {
            if (id != row.id) continue;
            control->SetText(row.text);
            control->SetEnabled(!(row.flags & Disabled));
        }
        for (const auto& [id, box] : checkBoxes) {
            if (id != row.id) continue;
            box->SetText(row.text);
            box->SetChecked(row.flags & Checked);
        }
    }
}

std::unique_ptr<MemForm> MemForm::Restarted() const {
    auto next = std::make_unique<MemForm>();
    next->files = files;
    next->ini = ini;
    next->form.RestoreSettings();
    next->form.ReadCache();
    next->form.LoadState();
    return next;
}
