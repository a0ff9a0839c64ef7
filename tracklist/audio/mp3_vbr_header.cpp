#include "tracklist/audio/mp3_vbr_header.h"

#include <cstring>

#include "tracklist/audio/bytes_read.h"

namespace {

// Xing/Info: the tag, four bytes of flags, then the fields the flags name, in this order.
constexpr uint32_t kXingFrames = 1, kXingBytes = 2, kXingToc = 4, kXingQuality = 8;
// The LAME tag follows; its encoder delay and padding (twelve bits each) are at this offset in it.
constexpr size_t kLameGapsAt = 21;
// VBRI sits at a fixed place: 32 bytes after the frame header; its byte count 10 bytes into it, then its frame count.
constexpr size_t kVbriAt = 36, kVbriBytesAt = 10, kVbriFramesAt = 14;

bool HasText(const uint8_t* frame, size_t size, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    return at <= size && size - at >= n && std::memcmp(frame + at, text, n) == 0;
}

// Encoders that write the LAME tag's layout after their Xing/Info header.
bool IsLameTag(const uint8_t* frame, size_t size, size_t at) {
    return HasText(frame, size, at, "LAME") || HasText(frame, size, at, "Lavc") ||
           HasText(frame, size, at, "Lavf") || HasText(frame, size, at, "L3.99");
}

uint32_t LameGaps(const uint8_t* frame, size_t size, size_t at) {
    if (!IsLameTag(frame, size, at) || size - at < kLameGapsAt + 3) return 0;
    const uint32_t packed = BigEndian(frame + at + kLameGapsAt, 3);
    return (packed >> 12) + (packed & 0xFFF);
}

// The 32-bit field at `at` when the bytes hold it, `at` moved past it.
bool ReadField(const uint8_t* frame, size_t size, size_t& at, uint32_t& value) {
    if (size - at < 4) return false;
    value = BigEndian(frame + at, 4);
    at += 4;
    return true;
}

bool ReadXing(const FrameHeader& header, const uint8_t* frame, size_t size, VbrHeader& vbr) {
    size_t at = XingOffset(header);
    if (!HasText(frame, size, at, "Xing") && !HasText(frame, size, at, "Info")) return false;
    vbr.Found = true;
    at += 4;
    uint32_t flags = 0, bytes = 0;
    if (!ReadField(frame, size, at, flags)) return true;
    const bool counted = (flags & kXingFrames) && ReadField(frame, size, at, vbr.Frames);
    const bool sized = (flags & kXingBytes) && ReadField(frame, size, at, bytes);
    vbr.HasFrames = counted && vbr.Frames > 0 && !(sized && bytes == 0);
    at += (flags & kXingToc ? 100 : 0) + (flags & kXingQuality ? 4 : 0);
    vbr.SamplesTrimmed = LameGaps(frame, size, at);
    return true;
}

bool ReadVbri(const uint8_t* frame, size_t size, VbrHeader& vbr) {
    if (!HasText(frame, size, kVbriAt, "VBRI")) return false;
    vbr.Found = true;
    if (size - kVbriAt < kVbriFramesAt + 4) return true;
    const uint32_t bytes = BigEndian(frame + kVbriAt + kVbriBytesAt, 4);
    vbr.Frames = BigEndian(frame + kVbriAt + kVbriFramesAt, 4);
    vbr.HasFrames = vbr.Frames > 0 && bytes > 0;
    return true;
}

}  // namespace

VbrHeader ReadVbrHeader(const FrameHeader& header, const uint8_t* frame, size_t size) {
    VbrHeader vbr;
    if (!ReadXing(header, frame, size, vbr)) ReadVbri(frame, size, vbr);
    return vbr;
}
