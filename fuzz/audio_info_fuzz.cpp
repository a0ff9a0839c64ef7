// The audio readers' entry point on any file: the input's first byte picks the
// name it is read under (the readers' hint), the rest is the file's bytes. It
// never asks for a byte past the end, gives a finite, non-negative time (zero
// without one, estimated only with one) and tags in well-formed UTF-8.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/input_source.h"
#include "fuzz/utf8_tags.h"
#include "tracklist/audio/audio_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kNames[] = {"x.mp3", "x.flac", "x.ogg", "x.m4a", "x.wav", "x.aiff", "x.wma", "x.aac"};
    InputSource source(data + 1, size - 1);
    const AudioInfo info = ReadAudioInfo(source, kNames[data[0] % 8]);
    FUZZ_CHECK(std::isfinite(info.Seconds) && info.Seconds >= 0);
    FUZZ_CHECK(info.HasDuration || (info.Seconds == 0 && !info.Estimated));
    FUZZ_CHECK(TagsAreUtf8(info.Tags));
    return 0;
}
