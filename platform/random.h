#pragma once
#include <cstdint>

// The program's random numbers: a linear congruential generator, so that a
// seed replays the same choices. The shell seeds it from the clock.
class RandomGenerator {
public:
    void Seed(uint32_t seed) { seed_ = seed; }
    // A random integer from 0 to n - 1.
    int Below(int n) {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<int>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
    }

private:
    uint32_t seed_ = 0;
};
