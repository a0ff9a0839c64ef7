#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/byte_source.h"

// Up to n bytes at offset, never asking the source for anything past its end (nor for no bytes at all).
std::vector<uint8_t> ReadClamped(ByteSource& source, uint64_t offset, size_t n);

// Bytes read from a file once and held, to be walked by many small reads
// that then cost no call to the file system.
class HeldBytes : public ByteSource {
public:
    explicit HeldBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override;

private:
    std::vector<uint8_t> bytes_;
};

// The bytes [offset, offset + size) of another source, read as a file of their own.
class ByteRange : public ByteSource {
public:
    ByteRange(ByteSource& source, uint64_t offset, uint64_t size) : source_(source), offset_(offset), size_(size) {}
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override;

private:
    ByteSource& source_;
    uint64_t offset_;
    uint64_t size_;
};

// Big-endian and little-endian numbers, and the ID3v2 "synchsafe" form (seven bits a byte).
uint32_t BigEndian(const uint8_t* bytes, size_t count);
uint64_t BigEndian64(const uint8_t* bytes);
uint32_t LittleEndian16(const uint8_t* bytes);
uint32_t LittleEndian32(const uint8_t* bytes);
uint64_t LittleEndian64(const uint8_t* bytes);
uint32_t Synchsafe32(const uint8_t* bytes);
