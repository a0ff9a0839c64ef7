#pragma once
// Small files of the other audio formats, built byte by byte: only the
// headers their readers look at, with silence (zero bytes) for audio.
#include <cstdint>
#include <string>

#include "tests/support/mp3_builders.h"

namespace audiobytes {

inline std::string LittleEndian(uint64_t value, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A RIFF chunk (little-endian size) or an IFF one (big-endian), padded to an even size.
inline std::string RiffChunk(const std::string& id, const std::string& body) {
    return id + LittleEndian(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// A PCM WAV file of `seconds` at rate, 16-bit stereo, titled by a LIST/INFO chunk when a title is given.
inline std::string WavFile(uint32_t rate, double seconds, const std::string& title = "",
                           const std::string& artist = "") {
    const uint32_t blockAlign = 4;
    const std::string fmt = LittleEndian(1, 2) + LittleEndian(2, 2) + LittleEndian(rate, 4) +
                            LittleEndian(rate * blockAlign, 4) + LittleEndian(blockAlign, 2) + LittleEndian(16, 2);
    std::string chunks = RiffChunk("fmt ", fmt);
    if (!title.empty())
        chunks += RiffChunk("LIST", "INFO" + RiffChunk("INAM", title + '\0') + RiffChunk("IART", artist + '\0'));
    chunks += RiffChunk("data", std::string(static_cast<size_t>(seconds * rate) * blockAlign, '\0'));
    return "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

// A FLAC metadata block other than the last: its type, 24-bit length and body.
inline std::string FlacBlock(uint8_t type, const std::string& body) {
    return static_cast<char>(type) + mp3bytes::BigEndian(static_cast<uint32_t>(body.size()), 3) + body;
}

// A STREAMINFO body of 4096-sample blocks, 16-bit stereo, `total` samples at `rate`.
inline std::string FlacStreamInfo(uint32_t rate, uint64_t total) {
    using mp3bytes::BigEndian;
    const uint32_t rateChannelsBits = rate << 12 | 1u << 9 | 15u << 4 | static_cast<uint32_t>(total >> 32 & 0x0F);
    return BigEndian(4096, 2) + BigEndian(4096, 2) + std::string(6, '\0') + BigEndian(rateChannelsBits, 4) +
           BigEndian(static_cast<uint32_t>(total), 4) + std::string(16, '\0');
}

// One Ogg page holding `body` whole (its lacing values written for it); the CRC is left 0.
inline std::string OggPage(uint32_t serial, uint64_t granule, uint8_t flags, const std::string& body) {
    std::string lacing;
    size_t left = body.size();
    do {
        const size_t segment = left < 255 ? left : 255;
        lacing += static_cast<char>(segment);
        left -= segment;
        if (segment < 255) break;
    } while (true);
    return "OggS" + std::string(1, '\0') + static_cast<char>(flags) + LittleEndian(granule, 8) +
           LittleEndian(serial, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) + static_cast<char>(lacing.size()) +
           lacing + body;
}

inline std::string OpusHead(uint16_t preSkip) {
    return "OpusHead" + std::string(1, '\x01') + std::string(1, '\x02') + LittleEndian(preSkip, 2) +
           LittleEndian(48000, 4) + LittleEndian(0, 2) + std::string(1, '\0');
}

// A Vorbis comment block: vendor, then the fields.
inline std::string VorbisComment(const std::string& title, const std::string& artist) {
    const std::string t = "TITLE=" + title, a = "artist=" + artist;
    return LittleEndian(4, 4) + "test" + LittleEndian(2, 4) + LittleEndian(t.size(), 4) + t +
           LittleEndian(a.size(), 4) + a;
}

// An MP4 box; `large` writes its size in the 64-bit field.
inline std::string Mp4Box(const std::string& type, const std::string& body, bool large = false) {
    using mp3bytes::BigEndian;
    if (!large) return BigEndian(static_cast<uint32_t>(body.size() + 8), 4) + type + body;
    const uint64_t size = body.size() + 16;
    return BigEndian(1, 4) + type + BigEndian(static_cast<uint32_t>(size >> 32), 4) +
           BigEndian(static_cast<uint32_t>(size), 4) + body;
}

// `mvhd` or `mdhd`, version 0: a timescale and a duration in it.
inline std::string Mp4Clock(const std::string& type, uint32_t timescale, uint32_t duration) {
    using mp3bytes::BigEndian;
    return Mp4Box(type, std::string(12, '\0') + BigEndian(timescale, 4) + BigEndian(duration, 4) + std::string(8, '\0'));
}

// A `moov` with one sound track of `duration` at `timescale`, an edit list that
// starts its media at `mediaStart` when that is not 0, and a title.
inline std::string Mp4Moov(uint32_t timescale, uint32_t duration, uint32_t mediaStart, const std::string& title) {
    using mp3bytes::BigEndian;
    const std::string hdlr = Mp4Box("hdlr", std::string(8, '\0') + "soun" + std::string(12, '\0'));
    const std::string mdia = Mp4Box("mdia", Mp4Clock("mdhd", timescale, duration) + hdlr);
    const std::string elst = Mp4Box("elst", std::string(4, '\0') + BigEndian(1, 4) + BigEndian(0, 4) +
                                                BigEndian(mediaStart, 4) + BigEndian(0x10000, 4));
    const std::string trak = Mp4Box("trak", (mediaStart ? Mp4Box("edts", elst) : "") + mdia);
    const std::string data = Mp4Box("data", BigEndian(1, 4) + BigEndian(0, 4) + title);
    const std::string udta =
        Mp4Box("udta", Mp4Box("meta", std::string(4, '\0') + Mp4Box("ilst", Mp4Box("\xA9nam", data))));
    return Mp4Box("moov", Mp4Clock("mvhd", 1000, 0) + trak + udta);
}

}  // namespace audiobytes
