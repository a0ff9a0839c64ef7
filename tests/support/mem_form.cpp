#include "tests/support/mem_form.h"

MemForm::MemForm() {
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
    form.Button3 = &Button3;
    form.Button4 = &Button4;
    form.GroupBox1 = &GroupBox1;
    form.Timer1 = &Timer1;
    form.TrackBar1 = &TrackBar1;
    CheckBox* boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                         &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
    CheckBox** slots[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3, &form.CheckBox4, &form.CheckBox5,
                          &form.CheckBox6, &form.CheckBox7, &form.CheckBox8, &form.CheckBox9, &form.CheckBox10};
    for (int i = 0; i < 10; ++i) *slots[i] = boxes[i];
    form.Files = &files;
    form.Desktop = &shell;
    form.Time = &clock;
    form.Pump = &pump;
    ListBox1.ReportTo(events, cid::ListBox1);
    TrackBar1.ReportTo(events, cid::TrackBar1);

    Edit2.SetText("128");
    Edit3.SetText("3");
    Label1.SetText("0");
    Label4.SetText("0");
    Label6.SetText("[00:00]");
    Label7.SetText("<00:00>");
    Label8.SetText("[00:00]");
    Label9.SetText("SoundName.Mp3");
    Label12.SetText("Pos: 0000");
    GroupBox1.SetText("\" WinAmp Player \"");
    GroupBox1.SetEnabled(false);
    Button3.SetEnabled(false);
    Button4.SetEnabled(false);
    Timer1.SetEnabled(false);
    CheckBox5.SetChecked(true);
    CheckBox6.SetChecked(true);
}
