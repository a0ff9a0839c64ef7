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

namespace {

constexpr double kTone = 3.7;        // seconds: the tone every encode is made from
constexpr double kUntimed = -1;      // no length
constexpr double kCounted = 0.001;   // seconds: a length counted in samples
constexpr double kPacket = 0.02;     // a page ends at the end of the first packet past its time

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

// ffmpeg's FLAC: STREAMINFO, the Vorbis comment, padding.
std::string SecondStreamInfo(std::string flac) {
    return InsertFlacBlock(flac, 1, FlacBlock(0, std::string(34, '\0')));
}

// A picture after the comment whose length, cut short, lands the walk on a stream info in its bytes.
std::string WalkIntoAPicture(std::string flac) {
    const std::string before(200, '\x10'), fake = FlacBlock(0, FlacStreamInfo(8000, 0xFFFFFFFFFu));
    std::string picture = FlacBlock(6, before + fake + std::string(300, '\x10'));
    picture.replace(1, 3, mp3bytes::BigEndian(static_cast<uint32_t>(before.size()), 3));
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
    const std::string whole = OggPage(7, 0, 2, OpusHead(312)) + OggPage(7, 0, 0, "OpusTags" + VorbisComment(kTitle, "")) +
                              OggPage(7, 48000 + 312, 0, std::string(200, 'a')) +
                              OggPage(7, 96000 + 312, 4, std::string(200, 'b'));
    return whole.substr(0, whole.size() - 100);
}

struct Damaged {
    const char* file;     // its extension picks the container
    const char* encoder;  // the tone's encoder (see MakeEncode); nullptr: `damage` builds the file alone
    std::string (*damage)(std::string encoded);
    double seconds;       // kUntimed: no length
    double within;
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
        EXPECT_EQ(info.Title, d.title);
        if (d.seconds == kUntimed) {
            EXPECT_FALSE(info.HasDuration);
            continue;
        }
        ASSERT_TRUE(info.HasDuration);
        EXPECT_NEAR(info.Seconds, d.seconds, d.within);
        if (d.likeFfprobe) {
            EXPECT_NEAR(info.Seconds, ffprobe, d.within);
        }
    }
}
