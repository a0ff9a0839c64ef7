#pragma once
#include "player/messages.h"

// An in-memory message bus. Without a registered player every lookup finds
// nothing and every send answers 0.
class MemBus : public Messages {
public:
    WindowHandle FindTopWindow(const std::string&) override { return 0; }
    int32_t SendBounded(WindowHandle, uint32_t, uint32_t, int32_t) override { return 0; }
    bool PostTo(WindowHandle, uint32_t, uint32_t, int32_t) override { return false; }
    int32_t SendCopyData(WindowHandle, uint32_t, const std::string&) override { return 0; }
};
