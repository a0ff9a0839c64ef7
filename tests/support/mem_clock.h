#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"

// A clock that moves on by step milliseconds each time it is read, and a time
// of day that tests set; counts how often the time of day was read. Its local
// time is localMinutes after midnight, shown as "H:MM" on a clock of 24 hours.
class MemClock : public Clock {
public:
    uint32_t now = 0;
    uint32_t step = 1;
    uint32_t timeOfDay = 0;
    int timeOfDayReads = 0;

    uint32_t Milliseconds() override { return now += step; }
    uint32_t localMinutes = 0;
    uint32_t day = 20000;

    uint32_t DayNumber() override { return day; }
    std::string ShortTimeIn(uint64_t seconds) override {
        const uint64_t minutes = (localMinutes + seconds / 60) % (24 * 60);
        return std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
    }
    uint32_t MillisecondsOfDay() override {
        ++timeOfDayReads;
        return timeOfDay;
    }
};
