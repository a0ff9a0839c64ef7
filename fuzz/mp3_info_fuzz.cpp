// The MP3 reader on any file: the input is the file's bytes. It never asks for
// a byte past the end, gives a finite, non-negative time (zero when it has
// none) and titles in well-formed UTF-8.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/input_source.h"
#include "platform/utf8.h"
#include "tracklist/audio/mp3_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputSource source(data, size);
    const AudioInfo info = ReadMp3Info(source);
    FUZZ_CHECK(std::isfinite(info.Seconds) && info.Seconds >= 0);
    FUZZ_CHECK(info.HasDuration || info.Seconds == 0);
    FUZZ_CHECK(IsValidUtf8(info.Title) && IsValidUtf8(info.Artist));
    return 0;
}
