/*
 * Turns pointer moves, clicks and key strokes into SendInput events, one event to a call. Points
 * are screen pixels throughout; MouseInput scales them to the absolute range, and a click is a
 * press and a release carrying the same point. Sending does not wait for the target to react, so a
 * caller that reads the result should call Settle in between.
 */
#include "tools/uidriver/uidriver.h"

namespace uidriver {

namespace {

INPUT MouseInput(DWORD flags, POINT screen = {0, 0}) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    // Absolute coordinates run over 65536 steps across the primary screen, whatever its size. Half
    // the width is added to round: at 1920 pixels, x = 960 gives 32768.
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width / 2) / width);
        input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height / 2) / height);
    }
    return input;
}

void Send(INPUT input) { SendInput(1, &input, sizeof input); }

INPUT KeyInput(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

POINT Centre(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

}  // namespace

void MoveTo(POINT screen) { Send(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen)); }

// The press and the release carry the point too: a pointer motion that the X
// server reports in between (a window just mapped under the pointer) cannot
// move the click elsewhere.
void PressAt(POINT screen, int button) {
    // Indexed by the button number, so only 0 to 2 may be passed.
    static const DWORD kDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
    MoveTo(screen);
    Send(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | kDown[button], screen));
}

static void ReleaseAt(POINT screen, int button) {
    static const DWORD kUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
    Send(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | kUp[button], screen));
}

// Releases where the pointer is, without moving it: a list box that holds the
// mouse would take a move as a drag to another row.
void Release(int button) {
    static const DWORD kUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
    Send(MouseInput(kUp[button]));
}

void ClickAt(POINT screen, bool right) {
    const int button = right ? 1 : 0;
    PressAt(screen, button);
    ReleaseAt(screen, button);
}

void ClickHolding(WORD virtualKey, POINT screen) {
    // The key goes down before the press and up after the release, so both carry the modifier.
    Send(KeyInput(virtualKey, false));
    ClickAt(screen);
    Send(KeyInput(virtualKey, true));
}

void Click(HWND window) { ClickAt(Centre(ScreenRect(window))); }

void DoubleClickAt(POINT screen) {
    ClickAt(screen);
    ClickAt(screen);
}

POINT RowPoint(HWND listBox, int row) {
    const int height = static_cast<int>(SendMessageW(listBox, LB_GETITEMHEIGHT, 0, 0));
    const int top = static_cast<int>(SendMessageW(listBox, LB_GETTOPINDEX, 0, 0));
    // Takes the first item's height for every row, and the row must be scrolled into view. With
    // top row 5 and height 16, row 7 gives y = 2 * 16 + 8 = 40.
    POINT point = {20, (row - top) * height + height / 2};
    ClientToScreen(listBox, &point);
    return point;
}

void PressKey(WORD virtualKey, bool alt) {
    if (alt) Send(KeyInput(VK_MENU, false));
    Send(KeyInput(virtualKey, false));
    Send(KeyInput(virtualKey, true));
    if (alt) Send(KeyInput(VK_MENU, true));
}

void PressControlKey(WORD virtualKey) {
    Send(KeyInput(VK_CONTROL, false));
    Send(KeyInput(virtualKey, false));
    Send(KeyInput(virtualKey, true));
    Send(KeyInput(VK_CONTROL, true));
}

void Settle(HWND form) {
    DWORD_PTR result = 0;
    for (int i = 0; i < 3; ++i) {
        Sleep(100);
        // WM_NULL changes nothing, but its answer shows that the form's thread is taking messages
        // again. The three rounds last at least 0.3 seconds; a hung form holds each one up for 5
        // seconds at most.
        SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    }
}

}  // namespace uidriver
