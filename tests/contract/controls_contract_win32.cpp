/*
 * Runs the controls contract on real Windows controls, which the harness creates in a host window
 * when it is constructed.
 */
#include <windows.h>
#include <commctrl.h>

#include "tests/contract/controls_contract.h"
#include "tests/wine/control_host.h"
#include "ui/win32/list_box.h"
#include "ui/win32/track_bar.h"

namespace {

struct Win32ControlsHarness {
    Recorder recorder;
    Win32ListBox list{101, recorder};
    Win32TrackBar bar{102, recorder};
    // Declared last, so it is destroyed before the controls added to it and the recorder they were
    // given.
    ControlHost host;

    Win32ControlsHarness() {
        host.Add(kListBoxClass, WS_VSCROLL | LBS_NOTIFY | kListBoxStyle, list);
        host.Add(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE, bar);
    }
    ListBox& List() { return list; }
    TrackBar& Bar() { return bar; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ControlsContract, Win32ControlsHarness);
