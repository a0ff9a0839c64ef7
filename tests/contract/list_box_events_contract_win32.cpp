#include <windows.h>

#include "tests/contract/list_box_events_contract.h"
#include "tests/wine/control_host.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"
#include "ui/win32/list_box.h"

namespace {

// Real mouse and keyboard input on the window's list box in a window of its own.
class Win32ListHarness {
public:
    explicit Win32ListHarness(EventSink& sink) : list_(control_id::ListBox1, sink) {
        hwnd_ = host_.Add(kListBoxClass, WS_VSCROLL | LBS_NOTIFY | kListBoxStyle, list_);
    }
    ListBox& List() { return list_; }

    void Press(int row, int button) {
        const POINT at = uidriver::RowPoint(hwnd_, row);
        KeepApartFromTheLastClick(at, button);
        uidriver::PressAt(at, button);
    }
    void Release(int button) {
        uidriver::Release(button);
        last_ = {lastPoint_, button, GetTickCount()};
    }
    void DoubleClick(int row, int button) {
        const POINT at = uidriver::RowPoint(hwnd_, row);
        KeepApartFromTheLastClick(at, button);
        for (int i = 0; i < 2; ++i) {
            uidriver::PressAt(at, button);
            uidriver::Release(button);
        }
        last_ = {at, button, GetTickCount()};
    }
    void PressKey(MoveKey key) {
        static const WORD kKeys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END};
        SetFocus(hwnd_);
        uidriver::PressKey(kKeys[static_cast<int>(key)]);
    }
    void Settle() { ControlHost::Pump(); }

private:
    struct LastRelease {
        POINT at;
        int button;
        DWORD tick;
    };

    // A press soon after a release of the same button at the same place would
    // make a double click of two separate clicks: wait out the double-click time.
    void KeepApartFromTheLastClick(POINT at, int button) {
        lastPoint_ = at;
        if (last_.button != button || last_.at.x != at.x || last_.at.y != at.y) return;
        const DWORD since = GetTickCount() - last_.tick;
        const DWORD apart = GetDoubleClickTime() + 50;
        if (since < apart) Sleep(apart - since);
    }

    Win32ListBox list_;
    ControlHost host_;
    HWND hwnd_ = nullptr;
    POINT lastPoint_{};
    LastRelease last_{{-1, -1}, -1, 0};
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ListBoxEventsContract, Win32ListHarness);
