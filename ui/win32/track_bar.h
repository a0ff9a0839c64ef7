#pragma once
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// TrackBar1: a horizontal seek bar with a tick below every step. It reports a
// change for each move of the thumb by the user, never for one made from code.
class Win32TrackBar : public WindowControlOf<TrackBar> {
public:
    using WindowControlOf<TrackBar>::WindowControlOf;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    void OnScroll(int code) override;

    int Position() const override;
    void SetPosition(int position) override;
    int Max() const override;
    void SetMax(int max) override;

private:
    int reported_ = 0;  // the position last set from code or reported
};
