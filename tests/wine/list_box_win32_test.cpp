// The Win32 list box's window procedure stands in front of the system list
// box's: it is back there after a fill, and passes everything on once the
// control has gone before its window.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/wine/control_host.h"
#include "tools/uidriver/uidriver.h"
#include "ui/win32/list_box.h"

namespace {

using Events = std::vector<std::string>;

// Without LBS_NOTIFY the host has no notification to pass on to a list box that
// has gone; clicks are reported on the mouse messages alone.
struct ListBoxWindowTest : ::testing::Test {
    Recorder recorder;
    std::unique_ptr<Win32ListBox> list = std::make_unique<Win32ListBox>(101, recorder);
    ControlHost host;
    HWND hwnd = host.Add(kListBoxClass, WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, *list);
    Events Take() {
        ControlHost::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

const std::string kRows[] = {"zero", "one", "two", "three"};

}  // namespace

TEST_F(ListBoxWindowTest, AfterAFillClicksAreStillReported) {
    list->Fill(kRows, 4);
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 2));
    EXPECT_EQ(Take(), (Events{"down0", "click", "up"}));
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxWindowTest, AWindowThatOutlivesItsListBoxWorksAsAPlainListBox) {
    list->Fill(kRows, 4);
    list.reset();
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 1));
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(SendMessageA(hwnd, LB_GETCURSEL, 0, 0), 1);
}
