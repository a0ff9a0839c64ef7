#pragma once
#include <cstddef>
#include <cstdint>

// Random access to the bytes of one file, so that a reader of file contents
// can sit on the file-system seam or on memory alike.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to n bytes at offset into out; returns how many were read (fewer only at the end).
    virtual size_t ReadAt(uint64_t offset, void* out, size_t n) = 0;
};
