#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/support/mp3_builders.h"
#include "tracklist/audio/bytes_read.h"

// A file in memory that fails the test when asked for bytes past its end and
// counts the bytes it hands out.
class CheckedSource : public ByteSource {
public:
    explicit CheckedSource(std::string bytes) : bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override {
        if (offset > bytes_.size() || n > bytes_.size() - offset) {
            ADD_FAILURE() << "read of " << n << " bytes at " << offset << " in a file of " << bytes_.size();
            return 0;
        }
        std::memcpy(out, bytes_.data() + offset, n);
        BytesRead += n;
        return n;
    }
    uint64_t BytesRead = 0;

private:
    std::string bytes_;
};
