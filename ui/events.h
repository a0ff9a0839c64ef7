#pragma once
#include <functional>

#include "platform/shell.h"

class Tform1;

// What the window's controls report.
enum class FormEvent { Create, Close, Click, DblClick, Change, MouseDown, MouseUp, Timer, Key };

// The keys the window reports as a Key event (its arg): Ctrl+Z and Ctrl+Y on the
// window outside its edit fields, the Delete key on the list, Enter and Esc in the filter.
enum FormKey { kUndoKey = 1, kRedoKey = 2, kDeleteKey = 3, kEnterKey = 4, kEscapeKey = 5 };

// Runs one piece of event handling. An error that escapes it is shown in the
// standard error box, and the program goes on with the next event.
void RunHandler(Shell& shell, const std::function<void()>& handler);

// Where the controls report their events.
class EventSink {
public:
    virtual ~EventSink() = default;
    // control: an ID of ui/control_ids.h. arg: the mouse button of MouseDown
    // (0 left, 1 right, 2 middle), a check box's state after its click (1
    // checked), else 0.
    virtual void Fire(int control, FormEvent event, int arg = 0) = 0;
};

// The one routing place: runs the handler of Tform1 bound to a control's
// event, through RunHandler with the shell the form shows its boxes in. An
// event without a handler does nothing.
class EventRouter : public EventSink {
public:
    EventRouter(Tform1& form, Shell& shell) : form_(form), shell_(shell) {}
    void Fire(int control, FormEvent event, int arg = 0) override;

private:
    Tform1& form_;
    Shell& shell_;
};
