/*
 * Finds windows by class name and sends or posts messages to them. Both sends go through
 * SendAndWait, whose answered_ flag tells a true 0 answer from none until the next send overwrites
 * it; posting leaves it alone.
 */
#pragma once
#include "platform/messages.h"

// Window messages through FindWindowW, SendMessageTimeoutW and PostMessageW.
class Win32Messages : public Messages {
public:
    WindowHandle FindTopWindow(const std::string& className) override;
    int32_t SendBounded(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) override;
    bool PostTo(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) override;
    int32_t SendCopyData(WindowHandle window, uint32_t dwData, const std::string& bytes) override;
    bool LastSendAnswered() const override { return answered_; }

private:
    int32_t SendAndWait(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
    bool answered_ = false;
};
