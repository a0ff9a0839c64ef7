// The Win32 list box and seek bar report what the playback handlers rely on,
// and only that: real mouse and keyboard input, nothing for changes from code.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/wine/control_host.h"
#include "tools/uidriver/uidriver.h"
#include "ui/win32/list_box.h"
#include "ui/win32/track_bar.h"

namespace {

using Events = std::vector<std::string>;

struct ListBoxTest : ::testing::Test {
    Recorder recorder;
    Win32ListBox list{101, recorder};
    ControlHost host;
    HWND hwnd = host.Add("LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, list);

    ListBoxTest() {
        for (const char* row : {"zero", "one", "two", "three"}) list.Add(row);
        ControlHost::Pump();
    }
    Events Take() {
        ControlHost::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

}  // namespace

TEST_F(ListBoxTest, LeftClickReportsDownThenClickThenUpAndSelectsTheRow) {
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 1));
    EXPECT_EQ(Take(), (Events{"down0", "click", "up"}));
    EXPECT_EQ(list.ItemIndex(), 1);
}

TEST_F(ListBoxTest, ClickOnTheSelectedRowIsReportedToo) {
    list.SetItemIndex(1);
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 1));
    EXPECT_EQ(Take(), (Events{"down0", "click", "up"}));
}

TEST_F(ListBoxTest, RightClickReportsItsButtonAndNoClick) {
    list.SetItemIndex(2);
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 0), true);
    EXPECT_EQ(Take(), (Events{"down1", "up"}));
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(ListBoxTest, DoubleClickComesAfterTheFirstReleaseAndBeforeTheSecondPress) {
    uidriver::DoubleClickAt(uidriver::RowPoint(hwnd, 2));
    EXPECT_EQ(Take(), (Events{"down0", "click", "up", "dblclick", "down0", "click", "up"}));
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(ListBoxTest, KeyboardSelectionChangeIsReportedAsAClick) {
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 0));
    Take();
    uidriver::PressKey(VK_DOWN);
    EXPECT_EQ(Take(), (Events{"click"}));
    EXPECT_EQ(list.ItemIndex(), 1);
}

TEST_F(ListBoxTest, ChangesFromCodeReportNothing) {
    list.SetItemIndex(3);
    list.SetItem(3, "three  <-");
    list.SetItem(1, "one  <-");
    list.Fill({"a", "b"}, 2);
    list.SetItemIndex(1);
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(list.Item(1), "b");
}

TEST_F(ListBoxTest, ClickOnAnEmptyListReportsNoClick) {
    list.Clear();
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 0));
    EXPECT_EQ(Take(), (Events{"down0", "up"}));
}

namespace {

struct TrackBarTest : ::testing::Test {
    Recorder recorder;
    Win32TrackBar bar{102, recorder};
    ControlHost host;
    HWND hwnd = host.Add(TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE, bar);
    Events Take() {
        ControlHost::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

}  // namespace

TEST_F(TrackBarTest, PositionAndMaximumSetFromCodeReportNothing) {
    bar.SetPosition(7);
    bar.SetMax(5);
    bar.SetPosition(25);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TrackBarTest, UserMovesWithKeyboardAndMouseAreReportedWithTheNewPosition) {
    bar.SetPosition(2);
    SetFocus(hwnd);
    uidriver::PressKey(VK_RIGHT);
    EXPECT_EQ(Take(), (Events{"change"}));
    EXPECT_EQ(bar.Position(), 3);
    RECT box = uidriver::ScreenRect(hwnd);
    uidriver::ClickAt({box.right - 12, box.top + 12});
    const Events moved = Take();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved, Events(moved.size(), "change"));
    EXPECT_GT(bar.Position(), 3);
}
