#pragma once
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "platform/byte_source.h"

// The fuzzer's input as a file; an out-of-range read ends the run.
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
