/*
 * Runs the seek bar events contract on a real trackbar, pumping messages before the log is read.
 */
#include <windows.h>
#include <commctrl.h>

#include "tests/contract/track_bar_events_contract.h"
#include "tests/wine/control_host.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"
#include "ui/win32/track_bar.h"

namespace {

// Real keys on the window's seek bar in a window of its own.
class Win32BarHarness {
public:
    explicit Win32BarHarness(EventSink& sink) : bar_(control_id::TrackBar1, sink) {
        hwnd_ = host_.Add(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE, bar_);
    }
    TrackBar& Bar() { return bar_; }
    void PressKey(MoveKey key) {
        // Indexed by the value of MoveKey, so the order must match its enumerators.
        static const WORD kKeys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END};
        // Keyboard input goes to the window with the focus.
        SetFocus(hwnd_);
        uidriver::PressKey(kKeys[static_cast<int>(key)]);
    }
    void Settle() { ControlHost::Pump(); }

private:
    // Declared before the host, so it outlives the host that was given it.
    Win32TrackBar bar_;
    ControlHost host_;
    HWND hwnd_ = nullptr;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, TrackBarEventsContract, Win32BarHarness);
