// The binding of the window's events to the handlers of Tform1.
#include "ui/events.h"

#include <exception>

#include "ui/control_ids.h"
#include "ui/form.h"
#include "ui/option_rows.h"

namespace {

// One row of the event table. The lambdas capture nothing, so they convert to plain function
// pointers, and each takes arg even where it ignores it, to share one signature.
struct Binding {
    int control;
    FormEvent event;
    void (*run)(Tform1& form, int arg);
};

// Each pair of control and event may have one row only: Find returns the first match, so a second
// row for the same pair would never run. The order of the rows matters for nothing else.
const Binding kBindings[] = {
    {control_id::Form, FormEvent::Create, [](Tform1& f, int) { f.FormCreate(); }},
    {control_id::Form, FormEvent::Close, [](Tform1& f, int) { f.FormClose(); }},
    {control_id::DriveComboBox1, FormEvent::Change, [](Tform1& f, int) { f.DriveComboBox1Change(); }},
    {control_id::DirectoryOutline1, FormEvent::Click, [](Tform1& f, int) { f.DirectoryOutline1Click(); }},
    {control_id::DirectoryOutline1, FormEvent::Change, [](Tform1& f, int) { f.DirectoryOutline1Change(); }},
    {control_id::Button1, FormEvent::Click, [](Tform1& f, int) { f.Button1Click(); }},
    {control_id::Button2, FormEvent::Click, [](Tform1& f, int) { f.Button2Click(); }},
    {control_id::Button3, FormEvent::Click, [](Tform1& f, int) { f.Button3Click(); }},
    {control_id::Button4, FormEvent::Click, [](Tform1& f, int) { f.Button4Click(); }},
    {control_id::Button5, FormEvent::Click, [](Tform1& f, int) { f.Button5Click(); }},
    {control_id::Button8, FormEvent::Click, [](Tform1& f, int) { f.Button8Click(); }},
    {control_id::Button9, FormEvent::Click, [](Tform1& f, int) { f.Button9Click(); }},
    {control_id::Button10, FormEvent::Click, [](Tform1& f, int) { f.Button10Click(); }},
    {control_id::Button11, FormEvent::Click, [](Tform1& f, int) { f.Button11Click(); }},
    {control_id::FitToLengthButton, FormEvent::Click, [](Tform1& f, int) { f.FitToLengthClick(); }},
    {control_id::RemoveDuplicatesButton, FormEvent::Click, [](Tform1& f, int) { f.RemoveDuplicatesClick(); }},
    {control_id::CopyFiles, FormEvent::Click, [](Tform1& f, int) { f.CopyFilesClick(); }},
    {control_id::SpeedButton1, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton1Click(); }},
    {control_id::SpeedButton2, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton2Click(); }},
    {control_id::SpeedButton3, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton3Click(); }},
    {control_id::SpeedButton4, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton4Click(); }},
    {control_id::SpeedButton5, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton5Click(); }},
    {control_id::Button6, FormEvent::Click, [](Tform1& f, int) { f.Button6Click(); }},
    {control_id::Button7, FormEvent::Click, [](Tform1& f, int) { f.Button7Click(); }},
    {control_id::TrackBar1, FormEvent::Change, [](Tform1& f, int) { f.TrackBar1Change(); }},
    {control_id::ListBox1, FormEvent::Click, [](Tform1& f, int) { f.ListBox1Click(); }},
    {control_id::ListBox1, FormEvent::DblClick, [](Tform1& f, int) { f.ListBox1DblClick(); }},
    {control_id::ListBox1, FormEvent::MouseDown, [](Tform1& f, int button) { f.ListBox1MouseDown(button); }},
    {control_id::ListBox1, FormEvent::MouseUp, [](Tform1& f, int) { f.ListBox1MouseUp(); }},
    {control_id::Timer1, FormEvent::Timer, [](Tform1& f, int) { f.Timer1Timer(); }},
    {control_id::Form, FormEvent::Key,
     [](Tform1& f, int key) {
         // Both window keys are told apart inside one row because the table is searched by control
         // and event, not by arg. A key that matches neither does nothing here.
         if (key == kUndoKey) f.UndoKey();
         if (key == kRedoKey) f.RedoKey();
     }},
    {control_id::ListBox1, FormEvent::Key,
     [](Tform1& f, int key) {
         // Delete on the list goes through the same handler as a click on Button9, so both finish
         // the load and take the selected rows in the same way.
         if (key == kDeleteKey) f.Button9Click();
     }},
    {control_id::FilterEdit, FormEvent::Change, [](Tform1& f, int) { f.FilterEditChange(); }},
    {control_id::FilterEdit, FormEvent::Key, [](Tform1& f, int key) { f.FilterEditKey(key); }},
    {control_id::FilterTimer, FormEvent::Timer, [](Tform1& f, int) { f.FilterTimerTimer(); }},
    {control_id::LoadTimer, FormEvent::Timer, [](Tform1& f, int) { f.LoadTimerTimer(); }},
    {control_id::RowsByTags, FormEvent::Click, [](Tform1& f, int checked) { f.RowsByTagsClick(checked != 0); }},
    {control_id::RowFormatEdit, FormEvent::Change, [](Tform1& f, int) { f.RowFormatEditChange(); }},
    {control_id::Edit2, FormEvent::Change, [](Tform1& f, int) { f.Edit2Change(); }},
    {control_id::Edit3, FormEvent::Change, [](Tform1& f, int) { f.Edit3Change(); }},
};

// A linear search of the table. It returns nullptr for a pair without a row, which is an ordinary
// case and not an error: Fire then goes on to its other steps.
const Binding* Find(int control, FormEvent event) {
    for (const Binding& b : kBindings)
        if (b.control == control && b.event == event) return &b;
    return nullptr;
}

}  // namespace

// Catches what derives from std::exception; anything else passes on to the caller. What the
// handler changed before it threw stays changed, as nothing is rolled back here.
void RunHandler(Shell& shell, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        shell.ShowError(e.what());
    }
}

// Runs up to three steps in a fixed order: the bound handler, the option handler for a click on an
// option's box, then AfterEvent. Each has its own RunHandler, so an error in one is shown and the
// next still runs.
void EventRouter::Fire(int control, FormEvent event, int arg) {
    const Binding* b = Find(control, event);
    // Capturing locals by reference is enough, since RunHandler calls the lambda before it
    // returns.
    if (b) RunHandler(shell_, [&] { b->run(form_, arg); });
    // Every option's check box runs the one handler that tells the list its state.
    if (event == FormEvent::Click && OptionBoxOf(control))
        RunHandler(shell_, [&] { form_.OptionBoxClick(control, arg != 0); });
    // Comes last so that it sees what the handlers changed, and runs even when no handler was
    // bound or one failed. Close is left out: after FormClose nothing more is done for the event.
    if (event != FormEvent::Close) RunHandler(shell_, [&] { form_.AfterEvent(); });
}
