#include "platform/win32/win32_pump.h"

#include <windows.h>

// Every PeekMessage call answers the messages other programs sent to this
// thread's windows first. Then the keys are taken off the queue, Esc noted and
// the rest dropped, and the windows that need it are painted. Clicks and
// timer ticks stay queued for after the handler.
bool Win32Pump::PumpAndAskStop() {
    MSG msg;
    bool stop = false;
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) stop = true;
    while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
    return stop;
}
