#pragma once
#include <cstdint>
#include <string>

// The time as the core needs it.
class Clock {
public:
    virtual ~Clock() = default;
    // A millisecond counter for bounding waits.
    virtual uint32_t Milliseconds() = 0;
    // Milliseconds since midnight (UTC), the seed of the random numbers.
    virtual uint32_t MillisecondsOfDay() = 0;
    // Today, as days since 1 January 1970 (UTC).
    virtual uint32_t DayNumber() = 0;
    // The local time that many seconds from now, in the system's short time format.
    virtual std::string ShortTimeIn(uint64_t seconds) = 0;
};
