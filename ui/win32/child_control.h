#pragma once
#include <windows.h>

#include <string>

#include "ui/events.h"
#include "ui/layout.h"

// One control of the window as the Win32 shell holds it: its child window
// (none for the timer and the save dialog), its ID, and what it does with the
// notifications the window passes on to it. The child window is created with
// its control, as a ChildControl*, for lpParam: the window procedures of our
// own control classes take it at WM_NCCREATE (ui/win32/window_object.h), the
// system's classes ignore it.
class ChildControl {
public:
    ChildControl(int id, EventSink& events) : id_(id), events_(events) {}
    virtual ~ChildControl() = default;
    ChildControl(const ChildControl&) = delete;
    ChildControl& operator=(const ChildControl&) = delete;

    int Id() const { return id_; }
    HWND Handle() const { return hwnd_; }

    // Takes over the child window the creation loop made from its layout row.
    virtual void Attach(HWND hwnd, const ControlRow&) { hwnd_ = hwnd; }

    // The window's DPI, after creation and after each change, the control
    // already at its scaled place with the font of that DPI: what it sizes or
    // draws itself follows.
    virtual void OnDpi(int /*dpi*/) {}

    virtual void OnCommand(int /*code*/) {}
    // Some notifications carry fields for the control to fill in.
    virtual LRESULT OnNotify(NMHDR& /*header*/) { return 0; }
    virtual void OnScroll(int /*code*/) {}
    virtual void OnTimer() {}
    // The control is owner-drawn: one of its items to draw.
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}

protected:
    void Fire(FormEvent event, int arg = 0) { events_.Fire(id_, event, arg); }

    HWND hwnd_ = nullptr;

private:
    int id_;
    EventSink& events_;
};

// The text of a window of this program, in UTF-8.
std::string WindowText(HWND hwnd);
void SetWindowTextUtf8(HWND hwnd, const std::string& text);

// Text and enabled state of a control read from and written to its window.
template <class Base>
class WindowControlOf : public Base, public ChildControl {
public:
    using ChildControl::ChildControl;
    std::string Text() const override { return WindowText(hwnd_); }
    void SetText(const std::string& text) override { SetWindowTextUtf8(hwnd_, text); }
    bool Enabled() const override { return IsWindowEnabled(hwnd_) != 0; }
    void SetEnabled(bool enabled) override { EnableWindow(hwnd_, enabled); }
};
