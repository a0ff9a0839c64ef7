/*
 * Bounded reads over byte sources, and integers put together from raw bytes. Each read is cut to
 * what lies before the end, so a caller learns of a short file from the count or vector size it
 * gets back. The number decoders take no buffer length: their callers must first make sure that
 * enough bytes are there.
 */
#include "tracklist/audio/bytes_read.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t> ReadClamped(ByteSource& source, uint64_t offset, size_t n) {
    const uint64_t size = source.Size();
    if (offset >= size || n == 0) return {};
    const uint64_t room = size - offset;
    std::vector<uint8_t> bytes(room < n ? static_cast<size_t>(room) : n);
    const size_t got = source.ReadAt(offset, bytes.data(), bytes.size());
    // A source may deliver less than its size promised; shrinking keeps the vector's size equal to
    // the bytes really read.
    if (got < bytes.size()) bytes.resize(got);
    return bytes;
}

size_t HeldBytes::ReadAt(uint64_t offset, void* out, size_t n) {
    if (offset >= bytes_.size() || n == 0) return 0;
    const size_t got = static_cast<size_t>(std::min<uint64_t>(n, bytes_.size() - offset));
    std::memcpy(out, bytes_.data() + offset, got);
    return got;
}

size_t ByteRange::ReadAt(uint64_t offset, void* out, size_t n) {
    if (offset >= size_ || n == 0) return 0;
    return source_.ReadAt(offset_ + offset, out, static_cast<size_t>(std::min<uint64_t>(n, size_ - offset)));
}

uint32_t BigEndian(const uint8_t* bytes, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

uint64_t BigEndian64(const uint8_t* bytes) { return uint64_t{BigEndian(bytes, 4)} << 32 | BigEndian(bytes + 4, 4); }

uint32_t LittleEndian16(const uint8_t* bytes) { return bytes[0] | (uint32_t{bytes[1]} << 8); }

uint64_t LittleEndian64(const uint8_t* bytes) {
    return LittleEndian32(bytes) | uint64_t{LittleEndian32(bytes + 4)} << 32;
}

uint32_t LittleEndian32(const uint8_t* bytes) {
    return bytes[0] | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
}

uint32_t Synchsafe32(const uint8_t* bytes) {
    uint32_t value = 0;
    // Bit 7 of each byte is dropped, so 00 00 02 01 gives 2 * 128 + 1 = 257.
    for (int i = 0; i < 4; ++i) value = (value << 7) | (bytes[i] & 0x7Fu);
    return value;
}
