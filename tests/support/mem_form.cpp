/*
 * Builds a test form whose controls live in memory, in the state the layout table gives them. One
 * field list, TARVOLIN_FORM_FIELDS, declares the controls, shows their design and wires them, so a
 * new field takes part in all three. The constructor shows the design before it wires the form,
 * but leaves out FormCreate; a restart calls it once files and settings are copied over.
 */
#include "tests/support/mem_form.h"

#include <stdexcept>
#include <type_traits>

#include "ui/layout.h"

namespace {

const ControlRow& DesignOf(int id) {
    for (const ControlRow& row : Layout())
        if (row.id == id) return row;
    throw std::logic_error("a control the design does not have");
}

// A control as the window creates it: its designed text and state.
void ShowDesign(Control& control, int id) {
    control.SetText(DesignOf(id).text);
    control.SetEnabled(!(DesignOf(id).flags & Disabled));
}

void ShowDesign(MemCheckBox& box, int id) {
    // The cast picks the Control overload; without it this function would call itself without end.
    ShowDesign(static_cast<Control&>(box), id);
    box.SetChecked(DesignOf(id).flags & Checked);
}

// Controls the user acts on report to the window's events by their numbers.
template <class Mem>
void ReportTo(Mem& control, EventSink& events, int id) {
    // Kinds not derived from MemEventSource need no ReportTo member, since this branch is then
    // dropped at compile time.
    if constexpr (std::is_base_of_v<MemEventSource, Mem>) control.ReportTo(events, id);
}

}  // namespace

MemForm::MemForm(FileSystem& fileSystem, CodePage* pageOfNames)
    : List(Store, Cache, fileSystem, pageOfNames ? *pageOfNames : codePage, clock),
      listFiles(List, Store, Cache, fileSystem, pageOfNames ? *pageOfNames : codePage, clock),
      form({bus, fileSystem, shell, clock, pageOfNames ? *pageOfNames : codePage, ini, pump, copier, random}, List,
           listFiles) {
#define TARVOLIN_SHOW(Type, name)       \
    ShowDesign(name, control_id::name); \
    ReportTo(name, events, control_id::name);
    TARVOLIN_FORM_FIELDS(TARVOLIN_SHOW)
#undef TARVOLIN_SHOW
    form.Wire(Controls());
    DirectoryOutline1.events = &events;
}

FormControls MemForm::Controls() {
    // The pointers aim at this object's own members, so they hold only while it stays at its
    // address.
    FormControls controls;
#define TARVOLIN_WIRE(Type, name) controls.name = &name;
    TARVOLIN_FORM_FIELDS(TARVOLIN_WIRE)
#undef TARVOLIN_WIRE
    controls.FitHost = &fitHost;
    controls.CopyFilesHost = &copyHost;
    controls.SaveDialog = &SaveDialog;
    return controls;
}

std::unique_ptr<MemForm> MemForm::ExitAndRestart() {
    form.Button5Click();
    return Restarted();
}

std::unique_ptr<MemForm> MemForm::Restarted() const {
    auto next = std::make_unique<MemForm>();
    next->files = files;
    next->ini = ini;
    next->form.FormCreate();
    return next;
}
