#pragma once

// The controls Tform1 works with, each by the interface the core sees it
// through and its designed name (its number in ui/control_ids.h): the one list
// that declares Tform1's fields and that the real window and the in-memory
// form of the tests both wire from.
#define TARVOLIN_FORM_FIELDS(X)                                                                                 \
    X(ListBox, ListBox1) X(DriveBox, DriveComboBox1) X(DirectoryTree, DirectoryOutline1) X(Control, Edit1)      \
    X(Control, Edit2) X(Control, Edit3) X(Control, Label1) X(Control, Label4) X(Control, Label6)                 \
    X(Control, Label7) X(Control, Label8) X(Control, Label9) X(Control, Label12) X(Control, TimeLeftText)            \
    X(Control, Button3) X(Control, Button4) X(Control, CopyFiles) X(Control, GroupBox1) X(Timer, Timer1) X(TrackBar, TrackBar1)       \
    X(CheckBox, CheckBox1) X(CheckBox, CheckBox2) X(CheckBox, CheckBox3) X(CheckBox, CheckBox4)                 \
    X(CheckBox, CheckBox5) X(CheckBox, CheckBox6) X(CheckBox, CheckBox7) X(CheckBox, CheckBox8)                 \
    X(CheckBox, CheckBox9) X(CheckBox, CheckBox10) X(CheckBox, ExactTimesBox) X(CheckBox, AllAudioBox)             \
    X(Control, FilterEdit) X(Control, FilterNote) X(Timer, FilterTimer) X(Control, SelectionNote) \
    X(CheckBox, RowsByTags) X(Control, RowFormatEdit) X(Control, RowFormatNote) X(Control, LoadNote)  \
    X(Timer, LoadTimer)
