#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Builders of MP3 files' parts, written from the formats' documented layouts.
namespace mp3bytes {

inline std::string BigEndian(uint32_t value, int count) {
    std::string out;
    for (int i = count - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string Synchsafe(uint32_t value) {
    std::string out;
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (7 * i)) & 0x7F);
    return out;
}

// A frame: its four header bytes, then zeros up to `length`.
inline std::string Frame(uint32_t header, size_t length) {
    std::string frame = BigEndian(header, 4);
    frame.resize(length, '\0');
    return frame;
}

// `count` copies of a frame.
inline std::string Frames(uint32_t header, size_t length, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += Frame(header, length);
    return out;
}

// Puts `text` into a frame at `at`.
inline std::string Put(std::string frame, size_t at, const std::string& text) {
    frame.replace(at, text.size(), text);
    return frame;
}

// MPEG-1 Layer III, 44.1 kHz, no CRC, joint stereo: 128 kbit/s frames are 417 bytes, 64 kbit/s 208.
constexpr uint32_t kMpeg1L3At128 = 0xFFFB9064;
constexpr uint32_t kMpeg1L3At64 = 0xFFFB5064;
constexpr size_t kLength128 = 417, kLength64 = 208;
constexpr uint32_t kSamplesMpeg1L3 = 1152;

// A Xing/Info header: its tag, the flags, then frame count, byte count, table and quality as flagged.
inline std::string XingHeader(const char* tag, uint32_t flags, uint32_t frames, uint32_t bytes = 123456) {
    std::string xing = std::string(tag) + BigEndian(flags, 4);
    if (flags & 1) xing += BigEndian(frames, 4);
    if (flags & 2) xing += BigEndian(bytes, 4);
    if (flags & 4) xing += std::string(100, '\x10');
    if (flags & 8) xing += BigEndian(57, 4);
    return xing;
}

// A VBRI header: version, delay, quality, byte count, frame count, then the table's shape (no entries).
inline std::string VbriHeader(uint32_t frames, uint32_t bytes = 99999) {
    return "VBRI" + BigEndian(1, 2) + BigEndian(0x0480, 2) + BigEndian(75, 2) + BigEndian(bytes, 4) +
           BigEndian(frames, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(2, 2) + BigEndian(1, 2);
}

// The LAME tag after a Xing header: version text, 12 bytes of settings, then delay and padding, 12 bits each.
inline std::string LameTag(uint32_t delay, uint32_t padding) {
    return "LAME3.100" + std::string(12, '\x01') + BigEndian(delay << 12 | padding, 3) + std::string(12, '\0');
}

// A constant-rate file at 64 kbit/s, 44.1 kHz, as an encoder writes it: a header
// frame whose Info header counts `frames` frames less `trimmed` samples of delay
// (at most 4095) in its LAME tag, then the frames. It plays
// (frames * 1152 - trimmed) / 44100 seconds, twice what its size says at 128 kbit/s.
inline std::string InfoFile(uint32_t frames, uint32_t trimmed = 0) {
    const std::string header = XingHeader("Info", 1, frames) + LameTag(trimmed, 0);
    return Put(Frame(kMpeg1L3At64, kLength64), 36, header) + Frames(kMpeg1L3At64, kLength64, static_cast<int>(frames));
}

// An ID3v2 tag: header (version, flags, synchsafe size) and body.
inline std::string Id3v2Tag(int major, uint8_t flags, const std::string& body) {
    return std::string("ID3") + static_cast<char>(major) + '\0' + static_cast<char>(flags) +
           Synchsafe(static_cast<uint32_t>(body.size())) + body;
}

// One frame of an ID3v2 tag in the layout of its version.
inline std::string Id3v2Frame(int major, const std::string& id, const std::string& body, uint8_t format = 0) {
    if (major == 2) return id + BigEndian(static_cast<uint32_t>(body.size()), 3) + body;
    const uint32_t size = static_cast<uint32_t>(body.size());
    return id + (major == 3 ? BigEndian(size, 4) : Synchsafe(size)) + '\0' + static_cast<char>(format) + body;
}

// Inserts a zero after each 0xFF that a false sync or a zero follows (or that ends the data).
inline std::string Unsynchronise(const std::string& data) {
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        out += data[i];
        const bool ff = static_cast<unsigned char>(data[i]) == 0xFF;
        const bool risky = i + 1 == data.size() || (static_cast<unsigned char>(data[i + 1]) & 0xE0) == 0xE0 ||
                           data[i + 1] == '\0';
        if (ff && risky) out += '\0';
    }
    return out;
}

// An ID3v1 tag; with a track number it is ID3v1.1 (a zero, then the track, ending the comment).
inline std::string Id3v1Tag(const std::string& title, const std::string& artist, int track = -1) {
    std::string tag = "TAG";
    auto field = [&](const std::string& text, size_t size, char pad) {
        std::string f = text.substr(0, size);
        f.resize(size, pad);
        tag += f;
    };
    field(title, 30, ' ');
    field(artist, 30, '\0');
    field("album", 30, ' ');
    field("2024", 4, ' ');
    field("comment", 30, '\0');
    if (track >= 0) tag[126] = static_cast<char>(track);
    tag += static_cast<char>(12);  // genre
    return tag;
}

}  // namespace mp3bytes
