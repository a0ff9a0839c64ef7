#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Random access to the bytes of one file, so that a reader of file contents
// can sit on the file-system seam or on memory alike.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Reads up to n bytes at offset into out; returns how many were read (fewer only at the end).
    virtual size_t ReadAt(uint64_t offset, void* out, size_t n) = 0;
};

// Up to n bytes at offset, never asking the source for anything past its end.
std::vector<uint8_t> ReadClamped(ByteSource& source, uint64_t offset, size_t n);

// Big-endian and little-endian numbers, and the ID3v2 "synchsafe" form (seven bits a byte).
uint32_t BigEndian(const uint8_t* bytes, size_t count);
uint32_t LittleEndian32(const uint8_t* bytes);
uint32_t Synchsafe32(const uint8_t* bytes);
