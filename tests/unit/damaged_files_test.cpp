// Damaged and cut-off files, each timed by its own format's rules: real encodes
// of a tone cut short or patched at test time, and files built byte by byte,
// against the length those rules give (and ffprobe's, where it reads them so).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/audio_builders.h"
#include "tests/support/encodes.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/audio_file.h"

using namespace encodes;
using namespace audiobytes;
using namespace mp3bytes;

namespace {

constexpr double kTone = 3.7;        // seconds: the tone every encode is made from
constexpr double kUntimed = -1;      // no length
constexpr double kCounted = 0.001;   // seconds: a length counted in samples
constexpr double kPacket = 0.02;     // a page ends at the end of the first packet past its time
constexpr double kPadded = 0.05;     // an encoder's delay and padding, or a last block filled up
constexpr double kEstimated = 0.03 * kTone;  // a stream timed at its frames' mean bit rate

// 40 frames of MPEG-1 Layer III at 128 kbit/s.
const std::string kMp3Frames = Frames(kMpeg1L3At128, kLength128, 40);
const double kMp3FramesSeconds = 40 * kLength128 * 8 / 128000.0;

uint32_t LittleEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t BigEndian24(const std::string& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]) << 16 | static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                 static_cast<uint8_t>(bytes[at + 2]));
}

// Where the n-th metadata block of a FLAC file starts, walked by the lengths of those before it.
size_t FlacBlockAt(const std::string& flac, int n) {
    size_t at = 4;
    for (int i = 0; i < n; ++i) at += 4 + BigEndian24(flac, at + 1);
    return at;
}

std::string InsertFlacBlock(std::string flac, int before, const std::string& block) {
    return flac.insert(FlacBlockAt(flac, before), block);
}

// ffmpeg writes a FLAC file's metadata as three blocks: STREAMINFO, the Vorbis comment, padding.

// A second STREAMINFO, all zeros (no sample rate), after the first.
std::string SecondStreamInfo(std::string flac) {
    return InsertFlacBlock(flac, 1, FlacBlock(0, std::string(34, '\0')));
}

// A picture after the comment whose length, cut short, lands the walk on a stream info in its bytes.
std::string WalkIntoAPicture(std::string flac) {
    const std::string before(200, '\x10'), fake = FlacBlock(0, FlacStreamInfo(8000, 0xFFFFFFFFFu));
    std::string picture = FlacBlock(6, before + fake + std::string(300, '\x10'));
    picture.replace(1, 3, BigEndian(static_cast<uint32_t>(before.size()), 3));
    return InsertFlacBlock(flac, 2, picture);
}

std::string StreamInfoSecond(std::string flac) {
    const size_t comment = FlacBlockAt(flac, 1), padding = FlacBlockAt(flac, 2);
    return "fLaC" + flac.substr(comment, padding - comment) + flac.substr(4, comment - 4) + flac.substr(padding);
}

std::string InvalidTypeBeforeTheComment(std::string flac) { return InsertFlacBlock(flac, 1, FlacBlock(127, "")); }

std::string ReservedTypeBeforeTheComment(std::string flac) {
    return InsertFlacBlock(flac, 1, FlacBlock(9, "reserved"));
}

// STREAMINFO's total samples (36 bits from its 14th byte) set to 0, and the padding's length to the most there is.
std::string NoTotalAndPaddingPastTheEnd(std::string flac) {
    flac[8 + 13] = static_cast<char>(flac[8 + 13] & 0xF0);
    flac.replace(8 + 14, 4, std::string(4, '\0'));
    flac.replace(FlacBlockAt(flac, 2) + 1, 3, "\xFF\xFF\xFF");
    return flac;
}

std::string CutInThePadding(std::string flac) { return flac.substr(0, FlacBlockAt(flac, 2) + 4 + 100); }

std::string CutInHalf(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// An Opus stream of two pages of audio, 1 s and 2 s past its pre-skip, cut 100 bytes before its end.
std::string CutInTheLastPage(std::string) {
    const std::string tags = "OpusTags" + VorbisComment(kTitle, "");
    const std::string whole = OggPage(7, 0, 2, OpusHead(312)) + OggPage(7, 0, 0, tags) +
                              OggPage(7, 48000 + 312, 0, std::string(200, 'a')) +
                              OggPage(7, 96000 + 312, 4, std::string(200, 'b'));
    return whole.substr(0, whole.size() - 100);
}

// Where the header of a WAV file's chunk `id` is, walked from the first chunk by their sizes.
size_t RiffChunkAt(const std::string& wav, const char* id) {
    size_t at = 12;
    while (at + 8 <= wav.size() && wav.compare(at, 4, id) != 0) {
        const uint32_t size = LittleEndian32(wav, at + 4);
        at += 8 + size + (size & 1);
    }
    return at;
}

std::string AsEncoded(std::string bytes) { return bytes; }

std::string NoByteRate(std::string wav) { return wav.replace(RiffChunkAt(wav, "fmt ") + 8 + 8, 4, 4, '\0'); }

// The `fact` chunk overwritten as filler.
std::string NoFact(std::string wav) { return wav.replace(RiffChunkAt(wav, "fact"), 4, "JUNK"); }

std::string NoFactNorByteRate(std::string wav) { return NoFact(NoByteRate(wav)); }

std::string HalfTheFact(std::string wav) {
    const size_t count = RiffChunkAt(wav, "fact") + 8;
    return wav.replace(count, 4, LittleEndian(LittleEndian32(wav, count) / 2, 4));
}

// MP3 frames in a WAV file's `data` chunk, neither a `fact` chunk nor a byte rate, a LIST chunk after the data.
std::string Mp3InRiff(std::string) {
    const std::string fmt = LittleEndian(0x55, 2) + LittleEndian(2, 2) + LittleEndian(44100, 4) + LittleEndian(0, 4) +
                            LittleEndian(1, 2) + LittleEndian(0, 2);
    const std::string chunks = RiffChunk("fmt ", fmt) + RiffChunk("data", kMp3Frames) +
                               RiffChunk("LIST", "INFO" + RiffChunk("INAM", std::string(kTitle) + '\0') +
                                                     RiffChunk("ISFT", std::string(2000, 'x')));
    return "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

// WAVE_FORMAT_EXTENSIBLE whose subformat is MS ADPCM: its `fact` count, 8000 samples at 8 kHz, gives the length.
std::string ExtensibleAdpcm(std::string) {
    const std::string guidTail("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);  // the subformat GUID past its tag
    const std::string fmt = LittleEndian(0xFFFE, 2) + LittleEndian(1, 2) + LittleEndian(8000, 4) +
                            LittleEndian(4096, 4) + LittleEndian(256, 2) + LittleEndian(4, 2) + LittleEndian(22, 2) +
                            LittleEndian(4, 2) + LittleEndian(4, 4) + LittleEndian(2, 2) + guidTail;
    const std::string chunks =
        RiffChunk("fmt ", fmt) + RiffChunk("fact", LittleEndian(8000, 4)) + RiffChunk("data", std::string(4200, '\0'));
    return "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

// An MPEG stream whose first frame holds `header` (Xing or VBRI: in its layout both sit 36 bytes in),
// then kMp3Frames.
std::string HeaderFrameThenFrames(const std::string& header) {
    return Put(Frame(kMpeg1L3At128, kLength128), 36, header) + kMp3Frames;
}

// The frame count or byte count of the encode's Xing header (the tag, its flags, then those two) set to 0.
std::string XingField(std::string mp3, size_t at) { return mp3.replace(mp3.find("Xing") + at, 4, 4, '\0'); }
std::string NoXingFrames(std::string mp3) { return XingField(mp3, 8); }
std::string NoXingBytes(std::string mp3) { return XingField(mp3, 12); }

struct Damaged {
    const char* file;     // its extension picks the container
    const char* encoder;  // the tone's encoder (see MakeEncode); nullptr: `damage` builds the file alone
    std::string (*damage)(std::string encoded);
    double seconds;       // kUntimed: no length
    double within;        // how far from `seconds` the length may be
    bool likeFfprobe;     // ffprobe reads the same length, within as much
    const char* title;
};

const Damaged kDamaged[] = {
    {"second-streaminfo.flac", "-c:a flac", SecondStreamInfo, kTone, kCounted, false, kTitle},
    {"walk-into-picture.flac", "-c:a flac", WalkIntoAPicture, kTone, kCounted, false, kTitle},
    {"streaminfo-second.flac", "-c:a flac", StreamInfoSecond, kUntimed, 0, false, kTitle},
    {"invalid-type.flac", "-c:a flac", InvalidTypeBeforeTheComment, kTone, kCounted, true, ""},
    {"reserved-type.flac", "-c:a flac", ReservedTypeBeforeTheComment, kTone, kCounted, true, kTitle},
    {"no-total-padding-past-end.flac", "-c:a flac", NoTotalAndPaddingPastTheEnd, kTone, kCounted, false, kTitle},
    {"cut-in-padding.flac", "-c:a flac", CutInThePadding, kTone, kCounted, false, kTitle},
    // Ogg pages of a second each: cut in half, the file's last whole page ends its first second.
    {"cut-in-half.opus", "-c:a libopus -page_duration 1000000", CutInHalf, 1, kPacket, true, kTitle},
    {"cut-in-half.ogg", "-c:a libvorbis -page_duration 1000000", CutInHalf, 1, kPacket, true, kTitle},
    {"cut-in-last-page.opus", nullptr, CutInTheLastPage, 1, kCounted, false, kTitle},
    // Formats other than PCM and float: the `fact` count; without it, the data at the byte rate; MP3 by its frames.
    {"ms-adpcm.wav", "sox -e ms-adpcm", AsEncoded, kTone, kCounted, true, ""},
    {"ms-adpcm-no-byte-rate.wav", "sox -e ms-adpcm", NoByteRate, kTone, kCounted, true, ""},
    {"ms-adpcm-no-fact.wav", "sox -e ms-adpcm", NoFact, kTone, kPadded, true, ""},
    {"ms-adpcm-no-fact-nor-byte-rate.wav", "sox -e ms-adpcm", NoFactNorByteRate, kUntimed, 0, false, ""},
    {"ffmpeg-adpcm.wav", "-c:a adpcm_ms", AsEncoded, kTone, kPadded, true, kTitle},
    {"ffmpeg-adpcm-rf64.wav", "-c:a adpcm_ms -rf64 always", AsEncoded, kTone, kPadded, true, kTitle},
    {"alaw.wav", "-c:a pcm_alaw", AsEncoded, kTone, kCounted, true, kTitle},
    {"float-half-fact.wav", "-c:a pcm_f32le", HalfTheFact, kTone, kCounted, true, kTitle},
    {"mp3-cbr.wav", "-c:a libmp3lame -b:a 128k", AsEncoded, kTone, kPadded, true, kTitle},
    {"mp3-vbr-no-fact.wav", "-c:a libmp3lame -q:a 5", NoFact, kTone, kPadded, false, kTitle},
    {"mp3-in-riff.wav", nullptr, Mp3InRiff, kMp3FramesSeconds, kCounted, false, kTitle},
    {"extensible-adpcm.wav", nullptr, ExtensibleAdpcm, 1, kCounted, false, ""},
    // MPEG audio: a frame count past what the file holds is believed; a count of 0 frames or 0 bytes is none.
    {"cut-in-half-vbr.mp3", "-c:a libmp3lame -q:a 5", CutInHalf, kTone, kPadded, true, kTitle},
    {"cut-in-half-cbr.mp3", "-c:a libmp3lame -b:a 128k", CutInHalf, kTone, kPadded, true, kTitle},
    {"no-xing-frames.mp3", "-c:a libmp3lame -q:a 5", NoXingFrames, kTone, kEstimated, false, kTitle},
    {"no-xing-bytes.mp3", "-c:a libmp3lame -q:a 5", NoXingBytes, kTone, kEstimated, false, kTitle},
    {"xing-100000-frames.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(XingHeader("Xing", 1, 100000)); },
     100000 * 1152 / 44100.0, kCounted, true, ""},
    {"vbri-100000-frames.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(VbriHeader(100000)); },
     100000 * 1152 / 44100.0, kCounted, true, ""},
    {"xing-0-frames.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(XingHeader("Xing", 1, 0)); },
     kMp3FramesSeconds, kCounted, false, ""},
    {"xing-0-bytes.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(XingHeader("Xing", 3, 30, 0)); },
     kMp3FramesSeconds, kCounted, false, ""},
    {"vbri-0-frames.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(VbriHeader(0)); },
     kMp3FramesSeconds, kCounted, true, ""},
    {"vbri-0-bytes.mp3", nullptr,
     [](std::string) { return HeaderFrameThenFrames(VbriHeader(30, 0)); },
     kMp3FramesSeconds, kCounted, false, ""},
};

// The row's file: the tone's encode, damaged, or the file `damage` builds.
std::string MakeDamaged(const TempDir& dir, const Damaged& d) {
    std::string encoded;
    if (d.encoder) {
        const auto whole = dir.At(std::string("whole-") + d.file);
        if (!MakeEncode(dir, {d.file, 44100, 16, d.encoder, true}, kTone, whole)) return "";
        encoded = ReadFile(whole);
    }
    const std::string bytes = d.damage(encoded);
    std::ofstream(dir.At(d.file), std::ios::binary) << bytes;
    return bytes;
}

}  // namespace

TEST(DamagedFiles, EachIsTimedByItsFormatsOwnRules) {
    SKIP_WITHOUT_ENCODERS();
    const TempDir dir;
    ASSERT_TRUE(std::filesystem::is_directory(dir.Path()));
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.file);
        const std::string bytes = MakeDamaged(dir, d);
        ASSERT_FALSE(bytes.empty());
        const double ffprobe = FfprobeSeconds(dir.At(d.file));
        CheckedSource source(bytes);
        const AudioInfo info = ReadAudioInfo(source, d.file);
        std::printf("%-34s expected %8.4f  ffprobe %8.4f  ours %8.4f\n", d.file, d.seconds, ffprobe,
                    info.HasDuration ? info.Seconds : kUntimed);
        EXPECT_EQ(info.Tags.Title, d.title);
        if (d.seconds == kUntimed) {
            EXPECT_FALSE(info.HasDuration);
            continue;
        }
        EXPECT_TRUE(info.HasDuration);
        EXPECT_NEAR(info.Seconds, d.seconds, d.within);
        if (d.likeFfprobe) {
            EXPECT_NEAR(info.Seconds, ffprobe, d.within);
        }
    }
}
