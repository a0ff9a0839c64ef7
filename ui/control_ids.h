#pragma once

// The window and its controls: the 52 of the window's design in its order,
// under its names, then those added since, named for what they do (each keeps
// the number it had under its earlier numbered name). Each control's number
// is its child window ID; the UI driver and the end-to-end tests find
// controls by these numbers or by these names.
#define TARVOLIN_CONTROLS(X)                                                                              \
    X(ListBox1) X(Panel1) X(DriveComboBox1) X(Button1) X(DirectoryOutline1) X(Edit1) X(Label1) X(Label2) \
    X(Label3) X(Label4) X(Edit2) X(Label5) X(Button2) X(Panel2) X(CheckBox1) X(CheckBox2) X(CheckBox3)   \
    X(CheckBox4) X(Button3) X(CheckBox5) X(GroupBox1) X(Button4) X(CheckBox6) X(Edit3) X(CheckBox7)      \
    X(CheckBox8) X(Button5) X(SaveDialog1) X(Panel3) X(SpeedButton1) X(SpeedButton2) X(SpeedButton3)     \
    X(SpeedButton4) X(SpeedButton5) X(TrackBar1) X(Timer1) X(Label6) X(Label7) X(Label8) X(Label9)       \
    X(Label10) X(Panel4) X(Label11) X(Button6) X(Button7) X(CheckBox9) X(CheckBox10) X(Button8)          \
    X(Button9) X(Button10) X(Button11) X(Label12) X(ExactTimesBox) X(FitToLengthButton) X(TimeLeftLabel) X(TimeLeftText) X(RemoveDuplicatesButton) \
    X(AllAudioBox) X(FilterLabel) X(FilterEdit) X(FilterNote) X(FilterTimer) X(CopyFiles) X(SelectionNote) X(RowsByTags) X(RowFormatEdit) X(RowFormatNote) \
    X(LoadNote) X(LoadTimer)

namespace control_id {

#define TARVOLIN_ID(name) name,
enum ControlId : int { Form = 100, TARVOLIN_CONTROLS(TARVOLIN_ID) End };
#undef TARVOLIN_ID

constexpr int kCount = End - Form - 1;

// The designed name of a control, "form1" for the window; nullptr for no such ID.
const char* Name(int id);
// The ID of a designed name; 0 when there is none.
int ByName(const char* name);

}  // namespace control_id
