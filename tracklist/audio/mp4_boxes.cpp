/*
 * Turns the bytes at an offset into the bounds of a box and searches neighbouring boxes by type.
 * Bounds are checked against the parent's end, so a box handed back never reaches past its parent.
 */
#include "tracklist/audio/mp4_boxes.h"

#include <vector>

namespace {

constexpr size_t kBoxHeaderSize = 8;
constexpr size_t kLargeHeaderSize = 16;

}  // namespace

bool ReadMp4BoxAt(ByteSource& source, uint64_t at, uint64_t end, Mp4Box& box) {
    if (at >= end || end - at < kBoxHeaderSize) return false;
    // Sixteen bytes cover both header forms in one read; fewer may come back near the end of the
    // source, and eight are enough for the short form.
    const std::vector<uint8_t> header = ReadClamped(source, at, kLargeHeaderSize);
    if (header.size() < kBoxHeaderSize) return false;
    std::memcpy(box.type, header.data() + 4, 4);
    uint64_t size = BigEndian(header.data(), 4);
    uint64_t headerSize = kBoxHeaderSize;
    if (size == 1) {  // a 64-bit size follows the type
        if (header.size() < kLargeHeaderSize) return false;
        size = BigEndian64(header.data() + 8);
        headerSize = kLargeHeaderSize;
    } else if (size == 0) {  // the box runs to the end
        size = end - at;
    }
    // A size below its own header, such as a 64-bit size of 12, would end the box before its body.
    // Refusing it also guarantees that a walk from box to box moves forward.
    if (size < headerSize || headerSize > end - at) return false;
    box.start = at;
    box.body = at + headerSize;
    // Compared with the room left, because `at + size` could overflow for a huge 64-bit size.
    box.end = size > end - at ? end : at + size;
    return true;
}

bool FindMp4Box(ByteSource& source, uint64_t start, uint64_t end, const char* type, Mp4Box& found) {
    bool seen = false;
    EachMp4Box(source, start, end, [&](const Mp4Box& box) {
        if (box.Is(type)) {
            found = box;
            seen = true;
        }
        return !seen;
    });
    return seen;
}

bool FindMp4Child(ByteSource& source, const Mp4Box& parent, const char* type, Mp4Box& found) {
    return FindMp4Box(source, parent.body, parent.end, type, found);
}
