#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The numbers of the copy as it shows them. Sizes go in powers of 1,000, as
// sticks are sold and as a device's size is typed.

// "1,500": a comma between every three digits.
std::string GroupedNumber(uint64_t n);

// "5.8 GB", "43 MB", "512 bytes": in the largest unit of kB, MB, GB and TB
// that the bytes reach, with one decimal below 10 of it and none from there,
// rounded to the nearest.
std::string SizeText(uint64_t bytes);

// "Copying 120 of 1,500: name, 43 MB/s"; without the rate while it is 0.
std::string ProgressText(const char* doing, size_t number, size_t count, const std::string& name,
                         uint64_t bytesPerSecond);
