// The cache file's reader on any bytes: never a crash, and what it keeps
// written out and read again is written out the same.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tracklist/times_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TimesCache cache = TimesCache::FromBytes(bytes);
    const auto none = [](const std::string&) { return false; };
    const std::string written = cache.ToBytes(none, 20000);
    const TimesCache again = TimesCache::FromBytes(written);
    FUZZ_CHECK(again.Size() == cache.Size());
    FUZZ_CHECK(again.ToBytes(none, 20000) == written);
    return 0;
}
