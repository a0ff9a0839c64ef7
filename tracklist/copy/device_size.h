#pragma once
#include <cstdint>
#include <string>

// A device's size as the user types it: a number, with a point and up to nine
// decimals if need be, then its unit, spaces allowed around both. The units,
// in any case: B; kB, MB, GB, TB, or K, M, G, T alone, in powers of 1,000, as
// sticks and cards are sold ("4 GB" is 4,000,000,000 bytes); KiB, MiB, GiB,
// TiB in powers of 1,024. "4 GB", "700 MB", "1.5 GB", "32 GiB".
// False, with the text that says what is wrong, for anything else, for 0 and
// for a size past 64 bits; the bytes are rounded down.
bool ParseDeviceSize(const std::string& text, uint64_t& bytes, std::string& error);
