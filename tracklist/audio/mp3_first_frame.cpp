#include "tracklist/audio/mp3_first_frame.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kChunk = 4096;

// The scanned bytes, read a chunk at a time as the scan moves forward.
class ScanWindow {
public:
    ScanWindow(ByteSource& source, uint64_t end) : source_(source), end_(end) {}
    // The four bytes at `offset`, or nullptr when they are not all before the end.
    const uint8_t* HeaderAt(uint64_t offset) {
        if (offset >= end_ || end_ - offset < kFrameHeaderSize) return nullptr;
        if (offset < start_ || offset - start_ + kFrameHeaderSize > bytes_.size()) Load(offset);
        if (bytes_.size() < kFrameHeaderSize) return nullptr;
        return bytes_.data() + (offset - start_);
    }

private:
    void Load(uint64_t offset) {
        start_ = offset;
        bytes_ = ReadClamped(source_, offset, static_cast<size_t>(std::min<uint64_t>(kChunk, end_ - offset)));
    }

    ByteSource& source_;
    uint64_t end_;
    uint64_t start_ = 0;
    std::vector<uint8_t> bytes_;
};

// True when the frame at `offset` ends at `end` or where another header of its stream starts.
bool NextHeaderConfirms(ByteSource& source, const FrameHeader& header, uint64_t offset, uint64_t end) {
    const uint64_t next = offset + FrameLength(header);
    if (next == end) return true;
    if (next > end || end - next < kFrameHeaderSize) return false;
    const std::vector<uint8_t> bytes = ReadClamped(source, next, kFrameHeaderSize);
    FrameHeader following;
    return bytes.size() == kFrameHeaderSize && ParseFrameHeader(bytes.data(), following) &&
           SameStream(header, following);
}

}  // namespace

FirstFrame FindFirstFrame(ByteSource& source, uint64_t start, uint64_t end) {
    FirstFrame first;
    if (start >= end) return first;
    ScanWindow window(source, end);
    const uint64_t last = end - start > kFrameScanWindow ? start + kFrameScanWindow : end;
    for (uint64_t offset = start; offset < last; ++offset) {
        const uint8_t* bytes = window.HeaderAt(offset);
        if (!bytes) break;
        if (offset == start && IsFreeFormatHeader(bytes)) break;
        if (bytes[0] != 0xFF || !ParseFrameHeader(bytes, first.Header)) continue;
        if (!NextHeaderConfirms(source, first.Header, offset, end)) continue;
        first.Found = true;
        first.Offset = offset;
        break;
    }
    return first;
}
