// The binding of the window's events to the handlers of Tform1.
#include "ui/events.h"

#include <exception>

#include "ui/control_ids.h"
#include "ui/form.h"

namespace {

struct Binding {
    int control;
    FormEvent event;
    void (*run)(Tform1& form, int arg);
};

const Binding kBindings[] = {
    {cid::Form, FormEvent::Create, [](Tform1& f, int) { f.FormCreate(); }},
    {cid::Form, FormEvent::Close, [](Tform1& f, int) { f.FormClose(); }},
    {cid::DriveComboBox1, FormEvent::Change, [](Tform1& f, int) { f.DriveComboBox1Change(); }},
    {cid::DirectoryOutline1, FormEvent::Click, [](Tform1& f, int) { f.DirectoryOutline1Click(); }},
    {cid::DirectoryOutline1, FormEvent::Change, [](Tform1& f, int) { f.DirectoryOutline1Change(); }},
    {cid::Button1, FormEvent::Click, [](Tform1& f, int) { f.Button1Click(); }},
    {cid::Button2, FormEvent::Click, [](Tform1& f, int) { f.Button2Click(); }},
    {cid::Button3, FormEvent::Click, [](Tform1& f, int) { f.Button3Click(); }},
    {cid::Button4, FormEvent::Click, [](Tform1& f, int) { f.Button4Click(); }},
    {cid::Button5, FormEvent::Click, [](Tform1& f, int) { f.Button5Click(); }},
    {cid::Button8, FormEvent::Click, [](Tform1& f, int) { f.Button8Click(); }},
    {cid::Button9, FormEvent::Click, [](Tform1& f, int) { f.Button9Click(); }},
    {cid::Button10, FormEvent::Click, [](Tform1& f, int) { f.Button10Click(); }},
    {cid::Button11, FormEvent::Click, [](Tform1& f, int) { f.Button11Click(); }},
    {cid::SpeedButton1, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton1Click(); }},
    {cid::SpeedButton2, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton2Click(); }},
    {cid::SpeedButton3, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton3Click(); }},
    {cid::SpeedButton4, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton4Click(); }},
    {cid::SpeedButton5, FormEvent::Click, [](Tform1& f, int) { f.SpeedButton5Click(); }},
    {cid::Button6, FormEvent::Click, [](Tform1& f, int) { f.Button6Click(); }},
    {cid::Button7, FormEvent::Click, [](Tform1& f, int) { f.Button7Click(); }},
    {cid::TrackBar1, FormEvent::Change, [](Tform1& f, int) { f.TrackBar1Change(); }},
    {cid::ListBox1, FormEvent::Click, [](Tform1& f, int) { f.ListBox1Click(); }},
    {cid::ListBox1, FormEvent::DblClick, [](Tform1& f, int) { f.ListBox1DblClick(); }},
    {cid::ListBox1, FormEvent::MouseDown, [](Tform1& f, int button) { f.ListBox1MouseDown(button); }},
    {cid::ListBox1, FormEvent::MouseUp, [](Tform1& f, int) { f.ListBox1MouseUp(); }},
    {cid::Timer1, FormEvent::Timer, [](Tform1& f, int) { f.Timer1Timer(); }},
};

const Binding* Find(int control, FormEvent event) {
    for (const Binding& b : kBindings)
        if (b.control == control && b.event == event) return &b;
    return nullptr;
}

}  // namespace

void RunHandler(Shell& shell, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        shell.ShowError(e.what());
    }
}

void EventRouter::Fire(int control, FormEvent event, int arg) {
    const Binding* b = Find(control, event);
    if (b) RunHandler(form_.shell, [&] { b->run(form_, arg); });
}
