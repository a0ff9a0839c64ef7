/*
 * Steps through the Header Object's children by their sizes, taking the duration from one kind and
 * handing the two tag kinds to the functions of asf_tags.h. The header's size, the file's size,
 * the child count and a cap of 256 all bound the walk, and whatever was gathered before it stops
 * is returned.
 */
#include "tracklist/audio/asf_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tracklist/audio/asf_tags.h"

// The header's extern declaration gives this const array external linkage; without it
// audio_file.cpp could not link to it.
const uint8_t kAsfHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                    0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

namespace {

const uint8_t kFilePropertiesGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                         0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

constexpr size_t kObjectHeaderSize = 24;          // GUID and 64-bit size
constexpr uint64_t kHeaderObjectBody = 30;        // the Header Object's header, child count and two reserved bytes
constexpr size_t kPlayDurationAt = 64, kPrerollAt = 80, kFilePropertiesSize = 88;  // from the object's start
constexpr uint32_t kMostObjects = 256;
constexpr double kHundredNanoseconds = 1e7, kMilliseconds = 1e3;

}  // namespace

AudioInfo ReadAsfInfo(ByteSource& source) {
    AudioInfo info;
    const std::vector<uint8_t> header = ReadClamped(source, 0, kHeaderObjectBody);
    if (header.size() < kHeaderObjectBody) return info;
    const uint64_t end = std::min(LittleEndian64(header.data() + 16), source.Size());
    const uint32_t count = std::min(LittleEndian32(header.data() + 24), kMostObjects);
    uint64_t at = kHeaderObjectBody;
    for (uint32_t n = 0; n < count && at < end; ++n) {
        // Near the file's end fewer bytes may come back; 24 are enough to tell the object's kind
        // and size.
        const std::vector<uint8_t> object = ReadClamped(source, at, kFilePropertiesSize);
        if (object.size() < kObjectHeaderSize) break;
        const uint64_t size = LittleEndian64(object.data() + 16);
        // The size counts the object's own header, and a size of 0 would read the same object
        // again.
        if (size < kObjectHeaderSize) break;
        if (std::memcmp(object.data(), kFilePropertiesGuid, 16) == 0 && object.size() == kFilePropertiesSize) {
            // The two fields differ in unit: 2,030,000,000 and 3000 give 203 - 3 = 200 seconds.
            const double seconds = LittleEndian64(object.data() + kPlayDurationAt) / kHundredNanoseconds -
                                   LittleEndian64(object.data() + kPrerollAt) / kMilliseconds;
            info.HasDuration = seconds > 0;
            info.Seconds = info.HasDuration ? seconds : 0;
        } else if (std::memcmp(object.data(), kAsfContentDescriptionGuid, 16) == 0) {
            ReadAsfContentDescription(source, at, size, info.Tags);
        } else if (std::memcmp(object.data(), kAsfExtendedContentGuid, 16) == 0) {
            ReadAsfExtendedContent(source, at, size, info.Tags);
        }
        // Subtracting avoids the overflow that at + size could run into with a huge size.
        if (size > end - at) break;
        at += size;
    }
    return info;
}
