// The MP3 reader on any file: the input is the file's bytes. It never asks for
// a byte past the end, gives a finite, non-negative time (zero when it has
// none) and titles in well-formed UTF-8.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "tracklist/mp3_info.h"
#include "platform/utf8.h"

namespace {

// The input as a file; an out-of-range read ends the run.
class InputSource : public ByteSource {
public:
    InputSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override {
        FUZZ_CHECK(offset <= size_ && n <= size_ - offset);
        if (n > 0) std::memcpy(out, data_ + offset, n);
        return n;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputSource source(data, size);
    const AudioInfo info = ReadMp3Info(source);
    FUZZ_CHECK(std::isfinite(info.Seconds) && info.Seconds >= 0);
    FUZZ_CHECK(info.HasDuration || info.Seconds == 0);
    FUZZ_CHECK(IsValidUtf8(info.Title) && IsValidUtf8(info.Artist));
    return 0;
}
