#pragma once
#include <windows.h>

#include "ui/win32/basic_controls.h"

// Panels and the group box hold controls of their own. The notifications of
// those controls reach the container first; it passes them on to the main
// window, which hands them to the control that sent them.

// The window classes of the panels (a plain area with its bevels) and of the
// group boxes (the system's, under a name of ours with our procedure).
extern const wchar_t* const kPanelClass;
extern const wchar_t* const kGroupBoxClass;
void RegisterContainerClasses(HINSTANCE instance);

class Win32Container : public Win32Control {
public:
    using Win32Control::Win32Control;

protected:
    // The children's notifications, which the container passes on.
    bool PassesOn(UINT message) const;
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) const;
};

class Win32Panel : public Win32Container {
public:
    using Win32Container::Win32Container;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    static const WNDPROC Proc;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    unsigned bevels_ = 0;  // LayoutFlag bits
};

class Win32GroupBox : public Win32Container {
public:
    using Win32Container::Win32Container;
    static const WNDPROC Proc;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
};
