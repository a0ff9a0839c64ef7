// The Win32 list box and seek bar report what the playback handlers rely on,
// and only that: real mouse and keyboard input, nothing for changes from code.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/run_error.h"
#include "tools/uidriver/uidriver.h"
#include "ui/win32/list_box.h"
#include "ui/win32/track_bar.h"

namespace {

struct Recorder : EventSink {
    std::vector<std::string> events;
    void Fire(int, FormEvent event, int arg) override {
        switch (event) {
            case FormEvent::MouseDown: events.push_back("down" + std::to_string(arg)); break;
            case FormEvent::MouseUp: events.push_back("up"); break;
            case FormEvent::Click: events.push_back("click"); break;
            case FormEvent::DblClick: events.push_back("dblclick"); break;
            case FormEvent::Change: events.push_back("change"); break;
            default: events.push_back("other"); break;
        }
    }
};

// A top-level window holding one control, passing its notifications to it.
class Host {
public:
    Host() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ControlHost";
        RegisterClassA(&wc);
        hwnd = CreateWindowA("ControlHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             wc.hInstance, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetForegroundWindow(hwnd);
    }
    ~Host() { DestroyWindow(hwnd); }

    HWND Add(const char* windowClass, DWORD style, ChildControl& control) {
        HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, windowClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10,
                                     10, 300, 200, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.Id())),
                                     GetModuleHandleA(nullptr), nullptr);
        control.Attach(child, ControlSpec{});
        control_ = &control;
        return child;
    }

    // Handles what has arrived, until the queue stays empty for a while.
    static void Pump() {
        for (int quiet = 0; quiet < 5;) {
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                quiet = 0;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            } else {
                ++quiet;
                Sleep(30);
            }
        }
    }

    HWND hwnd;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* host = reinterpret_cast<Host*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (host && host->control_ && message == WM_COMMAND) host->control_->OnCommand(HIWORD(wParam));
        if (host && host->control_ && message == WM_HSCROLL) host->control_->OnScroll(LOWORD(wParam));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    ChildControl* control_ = nullptr;
};

using Events = std::vector<std::string>;

struct ListBoxTest : ::testing::Test {
    Recorder recorder;
    Win32ListBox list{101, recorder};
    Host host;
    HWND hwnd = host.Add("LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, list);

    ListBoxTest() {
        for (const char* row : {"zero", "one", "two", "three"}) list.Add(row);
        Host::Pump();
    }
    Events Take() {
        Host::Pump();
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

TEST_F(ListBoxTest, ReplacingARowKeepsItSelectedAndReadingAMissingRowFails) {
    list.SetItemIndex(2);
    list.SetItem(2, "two  <-");
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.Item(2), "two  <-");
    EXPECT_EQ(list.Count(), 4);
    for (int row : {-1, 4}) {
        try {
            list.Item(row);
            ADD_FAILURE() << row;
        } catch (const RunError& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(row) + ")");
        }
    }
    list.Clear();
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(0);
    EXPECT_EQ(list.ItemIndex(), -1);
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
    Host host;
    HWND hwnd = host.Add(TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE, bar);
    Events Take() {
        Host::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

}  // namespace

TEST_F(TrackBarTest, PositionAndMaximumFromCodeAreClampedAndReportNothing) {
    EXPECT_EQ(bar.Max(), 10);
    bar.SetPosition(7);
    EXPECT_EQ(bar.Position(), 7);
    bar.SetPosition(25);
    EXPECT_EQ(bar.Position(), 10);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(8);
    bar.SetMax(5);
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_THROW(bar.SetMax(-1), RunError);
    EXPECT_EQ(bar.Max(), 5);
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
