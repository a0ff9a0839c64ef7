// A device's size as typed: units of 1,000 as sticks are sold, of 1,024 by
// their binary names, and a text that says what is wrong with anything else.
#include <gtest/gtest.h>

#include "tracklist/copy/device_size.h"

TEST(DeviceSize, TypedSizesAndWhatIsWrongWithTheOthers) {
    // The shared end of the refusals that quote the typed text back; each row puts its own
    // quotation before it.
    const char* const notASize = "is not a size: type a number and its unit, such as 4 GB, 700 MB, 1.5 GB or 32 GiB.";
    // Parts of a byte are cut off, not rounded: 1.999 B gives 1, and 0.0001 kB gives 0, which is
    // refused. Nine decimals are read and ten are not. 16777215 TiB is 2^64 - 2^40 and still fits
    // in uint64_t, while one TiB more is 2^64 and does not. A number too long for uint64_t before
    // its unit is applied, such as twenty nines, is refused as not a size.
    const struct {
        std::string typed;
        uint64_t bytes;  // 0: refused
        std::string error;
    } cases[] = {
        {"4 GB", 4'000'000'000, ""},
        {"700 MB", 700'000'000, ""},
        {"1.5 GB", 1'500'000'000, ""},
        {"32 GiB", 34'359'738'368, ""},
        {"  2tb ", 2'000'000'000'000, ""},
        {"4.7G", 4'700'000'000, ""},
        {"650 m", 650'000'000, ""},
        {"1.44 MB", 1'440'000, ""},
        {"1.5 KiB", 1'536, ""},
        {"1.999 B", 1, ""},
        {"0.001 kB", 1, ""},
        {"1.123456789 GiB", 1'206'302'541, ""},
        {"16777215 TiB", 18'446'742'974'197'923'840u, ""},
        {"", 0, "Type the device's size, such as 4 GB, 700 MB, 1.5 GB or 32 GiB."},
        {"   ", 0, "Type the device's size, such as 4 GB, 700 MB, 1.5 GB or 32 GiB."},
        {"GB", 0, std::string("\"GB\" ") + notASize},
        {"4,7 GB", 0, std::string("\"4,7 GB\" ") + notASize},
        {"1.2.3 GB", 0, std::string("\"1.2.3 GB\" ") + notASize},
        {"1. GB", 0, std::string("\"1. GB\" ") + notASize},
        {".5 GB", 0, std::string("\".5 GB\" ") + notASize},
        {"-4 GB", 0, std::string("\"-4 GB\" ") + notASize},
        {"4 G B", 0, std::string("\"4 G B\" ") + notASize},
        {"1.0123456789 GB", 0, std::string("\"1.0123456789 GB\" ") + notASize},
        {"4", 0,
         "Add the unit: GB for 1,000,000,000 bytes, GiB for 1,073,741,824, such as 4 GB, 700 MB, 1.5 GB or 32 GiB."},
        {"4 GBs", 0, "\"GBs\" is no unit of size: use B, kB, MB, GB, TB, KiB, MiB, GiB or TiB."},
        {"4 bits", 0, "\"bits\" is no unit of size: use B, kB, MB, GB, TB, KiB, MiB, GiB or TiB."},
        {"16777216 TiB", 0, "That is more than any device holds."},
        {"99999999999999999999 B", 0, std::string("\"99999999999999999999 B\" ") + notASize},
        {"0 GB", 0, "The size must be more than 0 bytes."},
        {"0.0001 kB", 0, "The size must be more than 0 bytes."},
    };
    for (const auto& c : cases) {
        // Starts at 0, the value a refused row expects, so a refusal that left a partial result
        // here would fail.
        uint64_t bytes = 0;
        std::string error;
        const bool read = ParseDeviceSize(c.typed, bytes, error);
        // No row needs a flag of its own for success, because a size of 0 bytes is itself refused.
        EXPECT_EQ(read, c.bytes > 0) << c.typed;
        EXPECT_EQ(bytes, c.bytes) << c.typed;
        EXPECT_EQ(error, c.error) << c.typed;
    }
}
