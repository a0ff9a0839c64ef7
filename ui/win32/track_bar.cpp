/*
 * Drives a system track bar and tells the user's moves from those made by code. SetPosition notes
 * its value in reported_, and OnScroll fires Change just when the control's position differs from
 * that, so repeated scroll codes for one position give one event.
 */
#include "ui/win32/track_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/run_error.h"

namespace {
constexpr int kThumbLength = 16;
}  // namespace

void Win32TrackBar::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    SendMessageW(hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageW(hwnd, TBM_SETTICFREQ, 1, 0);
    SendMessageW(hwnd, TBM_SETSEL, TRUE, MAKELPARAM(0, 0));
    SendMessageW(hwnd, TBM_SETPOS, TRUE, 0);
}

// A thumb short enough to leave room for the ticks below it in the designed height.
void Win32TrackBar::OnDpi(int dpi) { SendMessageW(hwnd_, TBM_SETTHUMBLENGTH, Scaled(kThumbLength, dpi), 0); }

void Win32TrackBar::OnScroll(int code) {
    // Ends a move whose position the codes before it have reported.
    if (code == TB_ENDTRACK) return;
    const int position = Position();
    if (position == reported_) return;
    reported_ = position;
    Fire(FormEvent::Change);
}

int Win32TrackBar::Position() const { return static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0)); }

void Win32TrackBar::SetPosition(int position) {
    // Clamped as the control would clamp it, so that reported_ equals what Position() returns
    // next.
    reported_ = std::clamp(position, 0, Max());
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, reported_);
}

int Win32TrackBar::Max() const { return static_cast<int>(SendMessageW(hwnd_, TBM_GETRANGEMAX, 0, 0)); }

void Win32TrackBar::SetMax(int max) {
    if (max < 0) throw RunError("Property value out of range");
    const int position = std::min(Position(), max);
    // The range changes before SetPosition, which clamps to Max(). At position 8, SetMax(5) moves
    // the thumb to 5 and fires no Change.
    SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, max);
    SetPosition(position);
}
