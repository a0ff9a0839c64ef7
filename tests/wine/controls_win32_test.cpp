// The Win32 seek bar reports moves of the thumb with the mouse. What the list
// box and the seek bar report for keys, clicks and changes from code is in
// their contract tests (tests/contract/), run against the in-memory ones too.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/wine/control_host.h"
#include "tools/uidriver/uidriver.h"
#include "ui/win32/track_bar.h"

namespace {

using Events = std::vector<std::string>;

struct TrackBarTest : ::testing::Test {
    Recorder recorder;
    Win32TrackBar bar{102, recorder};
    ControlHost host;
    HWND hwnd = host.Add(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE, bar);
    Events Take() {
        ControlHost::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

}  // namespace

TEST_F(TrackBarTest, UserMovesWithTheMouseAreReportedWithTheNewPosition) {
    bar.SetPosition(3);
    RECT box = uidriver::ScreenRect(hwnd);
    uidriver::ClickAt({box.right - 12, box.top + 12});
    // A click in the channel right of the thumb moves it one page, a fifth of the range 0 to 10.
    EXPECT_EQ(Take(), Events{"change"});
    EXPECT_EQ(bar.Position(), 5);
}
