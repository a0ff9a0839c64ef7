#pragma once
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// Edit fields, the group box and the panels: text and enabled state only.
using Win32Control = WindowControlOf<Control>;

// A push button: reports its clicks.
class Win32Button : public Win32Control {
public:
    using Win32Control::Win32Control;
    void OnCommand(int code) override;
};

// An edit field; some take at most a few characters. Reports each change of its text.
class Win32Edit : public Win32Control {
public:
    using Win32Control::Win32Control;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnCommand(int code) override;
};

// A static text. Unless it has a fixed size it fits its box to its text.
class Win32Label : public Win32Control {
public:
    using Win32Control::Win32Control;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    void SetText(const std::string& text) override;

private:
    void FitToText();
    bool fixedSize_ = false;
};

class Win32CheckBox : public WindowControlOf<CheckBox> {
public:
    using WindowControlOf<CheckBox>::WindowControlOf;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    bool Checked() const override;
    void SetChecked(bool checked) override;
    void OnCommand(int code) override;
};

// The window timer of the form: enabled means ticking. It has no window of its
// own; its ticks arrive at the main window as WM_TIMER with its ID.
class Win32Timer : public Timer, public ChildControl {
public:
    Win32Timer(int id, EventSink& events, HWND form, unsigned intervalMs)
        : ChildControl(id, events), form_(form), intervalMs_(intervalMs) {}
    std::string Text() const override { return std::string(); }
    void SetText(const std::string&) override {}
    bool Enabled() const override { return on_; }
    void SetEnabled(bool enabled) override;
    unsigned Interval() const override { return intervalMs_; }
    void SetInterval(unsigned ms) override;
    void OnTimer() override;

private:
    HWND form_;
    unsigned intervalMs_;
    bool on_ = false;
};
