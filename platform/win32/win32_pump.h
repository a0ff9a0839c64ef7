#pragma once
#include "platform/pump.h"

// The message pump of this thread's windows while a handler runs long.
class Win32Pump : public MessagePump {
public:
    bool PumpAndAskStop() override;
};
