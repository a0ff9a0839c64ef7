#pragma once
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// A transport button: 25 x 25 at 96 DPI, a picture and no text. Like a push button it
// is pressed with the mouse, but it never takes the focus.
extern const wchar_t* const kSpeedButtonClass;
void RegisterSpeedButtonClass(HINSTANCE instance);

class Win32SpeedButton : public WindowControlOf<Control> {
public:
    using WindowControlOf<Control>::WindowControlOf;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    // The window procedure of kSpeedButtonClass, whose windows are created with their control.
    static const WNDPROC Proc;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void Press();
    void Track(LPARAM lParam);
    void Release();

    Picture picture_ = Picture::None;
    int dpi_ = kDesignDpi;
    bool tracking_ = false;  // the left button went down on the button and is held
    bool pushed_ = false;    // drawn pushed in: tracking with the pointer over the button
};
