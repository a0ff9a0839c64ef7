/*
 * Plays a user's mouse and key actions on in-memory controls. Each action changes the control's
 * state first and reports to the sink afterwards, so a handler reads the new state.
 */
#include "tests/support/mem_controls.h"

#include <algorithm>
#include <stdexcept>

void MemEventSource::Report(FormEvent event, int arg) {
    if (!sink_) throw std::logic_error("a user acted on a control that reports to nothing");
    sink_->Fire(control_, event, arg);
}

void MemListBox::Press(int row, int button) {
    if (button == 0 && Exists(row)) SetItemIndex(row);
    held_ = button;
    Report(FormEvent::MouseDown, button);
}

void MemListBox::Release() {
    // Whether a click is due depends on the button and on the list having rows, not on the row
    // pressed.
    const bool click = held_ == 0 && Count() > 0;
    held_ = -1;
    if (click) Report(FormEvent::Click);
    Report(FormEvent::MouseUp);
}

void MemListBox::DoubleClick(int row, int button) {
    // A left double click on a list with rows reports down, click, up, double click, down, click,
    // up.
    Click(row, button);
    if (button == 0) Report(FormEvent::DblClick);
    Click(row, button);
}

void MemListBox::PressKey(MoveKey key) {
    if (Count() == 0) return;
    int row = caret_;
    if (selected_ >= 0) {
        switch (key) {
            case MoveKey::Up: row = std::max(selected_ - 1, 0); break;
            case MoveKey::Down: row = std::min(selected_ + 1, Count() - 1); break;
            case MoveKey::Home: row = 0; break;
            case MoveKey::End: row = Count() - 1; break;
        }
    }
    SetItemIndex(row);
    if (held_ < 0) Report(FormEvent::Click);
}

void MemTrackBar::PressKey(MoveKey key) {
    const int before = position_;
    switch (key) {
        case MoveKey::Up: SetPosition(position_ - 1); break;
        case MoveKey::Down: SetPosition(position_ + 1); break;
        case MoveKey::Home: SetPosition(0); break;
        case MoveKey::End: SetPosition(max_); break;
    }
    // SetPosition clamps, so Up at position 0 moves nothing and reports nothing.
    if (position_ != before) Report(FormEvent::Change);
}
