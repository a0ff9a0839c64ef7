#pragma once
#include <cstdint>
#include <string>

using WindowHandle = uintptr_t;

// Window messages between this program and the player's process.
class Messages {
public:
    virtual ~Messages() = default;
    // The first top-level window of the class, 0 when there is none.
    virtual WindowHandle FindTopWindow(const std::string& className) = 0;
    // Sends a message and waits a bounded time for the answer. No window,
    // or no answer within the bound, answers 0.
    virtual int32_t SendBounded(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) = 0;
    // Queues a message for the window and returns at once; false when it was
    // not queued. A post to no window (0) is dropped.
    virtual bool PostTo(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) = 0;
    // Sends WM_COPYDATA with dwData and exactly these bytes, bounded like SendBounded.
    virtual int32_t SendCopyData(WindowHandle window, uint32_t dwData, const std::string& bytes) = 0;
    // True when the last send reached a window and was answered within the bound.
    virtual bool LastSendAnswered() const = 0;
};
