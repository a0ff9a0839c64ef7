// Every format the player plays, encoded at test time from a tone of known
// length: the readers' length against the tone's and against ffprobe's, and
// the title and artist of the tags the encoder wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/encodes.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/audio_file.h"

using namespace encodes;

namespace {

constexpr double kExact = 0.05;          // seconds: a counted length
constexpr uint64_t kMostBytesRead = 160 * 1024;  // a 64 KB head, a 64 KB tail and the headers between
const Encode kExactEncodes[] = {
    {"flac-44k-16.flac", 44100, 16, "-c:a flac", true},
    {"flac-48k-24.flac", 48000, 24, "-c:a flac -sample_fmt s32", true},
    {"flac-96k-24.flac", 96000, 24, "-c:a flac -sample_fmt s32", true},
    {"flac-44k-8.flac", 44100, 8, "sox -b 8", true},
    {"flac-in-ogg.oga", 44100, 16, "-c:a flac", true},
    {"vorbis-q3.ogg", 44100, 16, "-c:a libvorbis -q:a 3", true},
    {"vorbis-q7.ogg", 48000, 16, "-c:a libvorbis -q:a 7", true},
    {"opus-48k.opus", 48000, 16, "-c:a libopus -b:a 64k", true},
    {"opus-44k.opus", 44100, 16, "-c:a libopus -b:a 64k", true},
    {"aac-moov-first.m4a", 44100, 16, "-c:a aac -b:a 96k -movflags +faststart", true},
    {"aac-moov-last.m4a", 44100, 16, "-c:a aac -b:a 96k", true},
    {"alac-moov-first.m4a", 44100, 16, "-c:a alac -movflags +faststart", true},
    {"alac-moov-last.m4a", 44100, 16, "-c:a alac", true},
    {"pcm-8.wav", 44100, 16, "-c:a pcm_u8", true},
    {"pcm-16.wav", 44100, 16, "-c:a pcm_s16le", true},
    {"pcm-24.wav", 96000, 24, "-c:a pcm_s24le", true},
    {"rf64.wav", 44100, 16, "-c:a pcm_s16le -rf64 always", true},
    {"pcm-16.aiff", 44100, 16, "-c:a pcm_s16be -write_id3v2 1", true},
    {"wma-v2.wma", 44100, 16, "-c:a wmav2 -b:a 128k", true},
    {"layer2.mp2", 44100, 16, "-c:a mp2 -b:a 192k", false},  // ffmpeg writes no tag into MP2
};

// Streams whose headers hold no length: timed from the rate of their first 64 KB.
const Encode kEstimatedEncodes[] = {
    {"adts.aac", 44100, 16, "-c:a aac -b:a 96k -f adts", false},
    {"vbr-no-header.mp3", 44100, 16, "-c:a libmp3lame -q:a 5 -write_xing 0", true},
};

// Each encode at each length read through the entry point, its length within `tolerance` of the tone's
// (and of ffprobe's when `likeFfprobe`).
void CheckEncodes(const Encode* encodes, size_t count, double (*tolerance)(double seconds), bool likeFfprobe) {
    const TempDir dir;
    ASSERT_TRUE(std::filesystem::is_directory(dir.Path()));
    for (const double seconds : {60.0, 7.3}) {
        for (size_t i = 0; i < count; ++i) {
            const Encode& e = encodes[i];
            SCOPED_TRACE(std::string(e.file) + " of " + std::to_string(seconds) + " s");
            const auto file = dir.At(std::to_string(seconds).substr(0, 4) + "-" + e.file);
            ASSERT_TRUE(MakeEncode(dir, e, seconds, file));
            const double ffprobe = FfprobeSeconds(file);
            CheckedSource source(ReadFile(file));
            const AudioInfo info = ReadAudioInfo(source, file.filename().string());
            std::printf("%-22s tone %6.3f  ffprobe %7.4f  ours %7.4f  read %6llu bytes\n", e.file, seconds, ffprobe,
                        info.Seconds, static_cast<unsigned long long>(source.BytesRead));
            ASSERT_TRUE(info.HasDuration);
            EXPECT_NEAR(info.Seconds, seconds, tolerance(seconds));
            if (likeFfprobe) {
                EXPECT_NEAR(info.Seconds, ffprobe, tolerance(seconds));
            }
            EXPECT_LE(source.BytesRead, kMostBytesRead);
            EXPECT_EQ(info.Tags.Title, e.tagged ? kTitle : "");
            EXPECT_EQ(info.Tags.Artist, e.tagged ? kArtist : "");
        }
    }
}

}  // namespace

TEST(AudioEncodes, EveryFormatLastsAsLongAsItsToneAndAsFfprobeSays) {
    SKIP_WITHOUT_ENCODERS();
    CheckEncodes(kExactEncodes, std::size(kExactEncodes), [](double) { return kExact; }, true);
}

// Within 3 % of the tone. ffprobe estimates such streams too, its own way: it reads the
// MP3 without a header as 53.6 s of the 60.
TEST(AudioEncodes, StreamsWithoutALengthAreEstimatedNearTheirTone) {
    SKIP_WITHOUT_ENCODERS();
    CheckEncodes(kEstimatedEncodes, std::size(kEstimatedEncodes), [](double seconds) { return seconds * 0.03; }, false);
}
