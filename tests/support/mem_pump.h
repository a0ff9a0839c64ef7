#pragma once
#include <functional>

#include "platform/pump.h"

// A message pump that counts its calls and runs what a test scripts; Esc is
// pressed at the call numbered escAt (from 1), never when 0.
class MemPump : public MessagePump {
public:
    int calls = 0;
    int escAt = 0;
    std::function<void()> onPump;

    bool PumpAndAskStop() override {
        ++calls;
        if (onPump) onPump();
        return calls == escAt;
    }
};
