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
    if (b) RunHandler(*form_.Desktop, [&] { b->run(form_, arg); });
}

bool EventRouter::IsBound(int control, FormEvent event) { return Find(control, event) != nullptr; }
