#pragma once
#include <cstdint>

// The time as the core needs it.
class Clock {
public:
    virtual ~Clock() = default;
    // A millisecond counter for bounding waits.
    virtual uint32_t Milliseconds() = 0;
    // Milliseconds since midnight (UTC), the seed of the random numbers.
    virtual uint32_t MillisecondsOfDay() = 0;
};
