#pragma once
#include <cstdint>

#include "platform/clock.h"

// A clock that moves on by step milliseconds each time it is read, and a time
// of day that tests set; counts how often the time of day was read.
class MemClock : public Clock {
public:
    uint32_t now = 0;
    uint32_t step = 1;
    uint32_t timeOfDay = 0;
    int timeOfDayReads = 0;

    uint32_t Milliseconds() override { return now += step; }
    uint32_t MillisecondsOfDay() override {
        ++timeOfDayReads;
        return timeOfDay;
    }
};
