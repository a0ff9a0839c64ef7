// The MP3 reader on any file: the input is the file's bytes. It never asks for
// a byte past the end, gives a finite, non-negative time (zero when it has
// none) and tags in well-formed UTF-8.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/input_source.h"
#include "fuzz/utf8_tags.h"
#include "tracklist/audio/mp3_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputSource source(data, size);
    const AudioInfo info = ReadMp3Info(source);
    FUZZ_CHECK(std::isfinite(info.Seconds) && info.Seconds >= 0);
    FUZZ_CHECK(info.HasDuration || info.Seconds == 0);
    FUZZ_CHECK(TagsAreUtf8(info.Tags));
    return 0;
}
