#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/support/encodes.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/mp3_info.h"

using namespace mp3bytes;
using namespace encodes;

namespace {

// More than the reader ever needs at the start and end of a file (a stream without a frame count is
// read for its first 64 KB); far less than any test file.
constexpr uint64_t kMostBytesRead = 80 * 1024;

AudioInfo ReadChecked(const std::string& bytes, uint64_t* bytesRead = nullptr) {
    CheckedSource source(bytes);
    const AudioInfo info = ReadMp3Info(source);
    if (bytesRead) *bytesRead = source.BytesRead;
    return info;
}

// The file has a playing time, and it is this one.
void ExpectSeconds(const std::string& bytes, double seconds) {
    const AudioInfo info = ReadChecked(bytes);
    ASSERT_TRUE(info.HasDuration);
    EXPECT_NEAR(info.Seconds, seconds, 1e-9);
}

}  // namespace

// Real encodes of a tone by lame, timed against the tone's length and against ffprobe.
TEST(Mp3InfoEncodes, EveryEncodeLastsAsLongAsItsToneAndAsFfprobeSays) {
    SKIP_WITHOUT_ENCODERS();
    constexpr double kToneSeconds = 10;
    const TempDir dir;
    ASSERT_TRUE(std::filesystem::is_directory(dir.Path()));
    const auto at = [&](const char* name) { return dir.Path() / name; };
    ASSERT_TRUE(RunQuietly("sox -n -r 44100 -c 2 " + Quoted(at("stereo.wav")) + " synth 10 sine 440"));
    ASSERT_TRUE(RunQuietly("sox -n -r 44100 -c 1 " + Quoted(at("mono.wav")) + " synth 10 sine 440"));
    // A picture of 300 KB: random bytes behind a JPEG's opening marker.
    std::string picture = "\xFF\xD8\xFF\xE0";
    std::mt19937 random(7);
    while (picture.size() < 300 * 1024) picture += static_cast<char>(random() & 0xFF);
    std::ofstream(at("picture.jpg"), std::ios::binary) << picture;

    struct Case {
        const char* name;
        const char* source;
        const char* options;
        const char* title;
        const char* artist;
    };
    const Case cases[] = {
        {"cbr32", "stereo.wav", "-b 32", "", ""},
        {"cbr64", "stereo.wav", "-b 64", "", ""},
        {"cbr128", "stereo.wav", "-b 128", "", ""},
        {"cbr192", "stereo.wav", "-b 192", "", ""},
        {"cbr320", "stereo.wav", "-b 320", "", ""},
        {"vbr0", "stereo.wav", "-V0", "", ""},
        {"vbr5", "stereo.wav", "-V5", "", ""},
        {"vbr9", "stereo.wav", "-V9", "", ""},
        {"abr128", "stereo.wav", "--abr 128", "", ""},
        {"mpeg2", "stereo.wav", "--resample 22.05", "", ""},
        {"mpeg25", "stereo.wav", "--resample 8", "", ""},
        {"mono-cbr", "mono.wav", "-m m -b 64", "", ""},
        {"mono-vbr", "mono.wav", "-m m -V5", "", ""},
        {"mono-mpeg2", "mono.wav", "-m m --resample 16 -V5", "", ""},
        {"cbr-no-info", "stereo.wav", "-b 128 -t", "", ""},
        {"vbr-crc", "stereo.wav", "-V5 -p", "", ""},
        {"picture", "stereo.wav", "-b 128 --ti PICTURE", "Pictured", "Painter"},
        {"id3v1-only", "stereo.wav", "-b 128 --id3v1-only", "Old Tag", "Old Artist"},
        {"titled", "stereo.wav", "-V5", "Tone Title", "Tone Artist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mp3 = at(c.name) += ".mp3";
        std::string options = c.options;
        if (const size_t p = options.find("PICTURE"); p != std::string::npos)
            options.replace(p, 7, Quoted(at("picture.jpg")));
        if (*c.title) options += std::string(" --tt '") + c.title + "' --ta '" + c.artist + "'";
        ASSERT_TRUE(RunQuietly("lame --quiet " + options + " " + Quoted(at(c.source)) + " " + Quoted(mp3)));
        // ffprobe's length counts the encoder's delay, which its start time shows; this reader leaves it out.
        const std::string probe =
            Output("ffprobe -v error -show_entries format=start_time,duration -of csv=p=0 " + Quoted(mp3));
        double start = 0, ffprobe = 0;
        ASSERT_EQ(std::sscanf(probe.c_str(), "%lf,%lf", &start, &ffprobe), 2) << probe;
        uint64_t bytesRead = 0;
        const AudioInfo info = ReadChecked(ReadFile(mp3), &bytesRead);
        std::printf("%-12s tone %.3f  ffprobe %.3f (from %.3f)  ours %.3f  read %llu bytes\n", c.name,
                    kToneSeconds, ffprobe, start, info.Seconds, static_cast<unsigned long long>(bytesRead));
        ASSERT_TRUE(info.HasDuration);
        EXPECT_NEAR(info.Seconds, kToneSeconds, 0.1);
        EXPECT_NEAR(info.Seconds, ffprobe - start, 0.1);
        EXPECT_LT(bytesRead, kMostBytesRead);
        EXPECT_EQ(info.Tags.Title, c.title);
        EXPECT_EQ(info.Tags.Artist, c.artist);
    }
}

// lame -t writes no Xing header: a stream of variable rate is then timed at the mean rate of its frames
// in its first 64 KB, which comes near its length where its first frame's rate alone does not.
TEST(Mp3InfoEncodes, HeaderlessVbrIsTimedAtItsFramesMeanRate) {
    SKIP_WITHOUT_ENCODERS();
    const TempDir dir;
    ASSERT_TRUE(std::filesystem::is_directory(dir.Path()));
    const auto wav = dir.At("tone.wav"), mp3 = dir.At("vbr.mp3");
    ASSERT_TRUE(RunQuietly("sox -n -r 44100 -c 2 " + Quoted(wav) + " synth 10 sine 440"));
    ASSERT_TRUE(RunQuietly("lame --quiet -V5 -t " + Quoted(wav) + " " + Quoted(mp3)));
    const AudioInfo info = ReadChecked(ReadFile(mp3));
    std::printf("vbr5 -t      tone 10.000  ours %.3f\n", info.Seconds);
    ASSERT_TRUE(info.HasDuration);
    EXPECT_NEAR(info.Seconds, 10, 0.3);
}

namespace {

std::string LittleEndian(uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// An APEv2 tag with no items: header (when asked for) and footer, whose size counts the footer only.
std::string ApeTag(bool withHeader) {
    const uint32_t hasHeader = withHeader ? 0x80000000u : 0, isHeader = 0x20000000u;
    const auto part = [&](uint32_t flags) {
        return "APETAGEX" + LittleEndian(2000) + LittleEndian(32) + LittleEndian(0) + LittleEndian(flags) +
               std::string(8, '\0');
    };
    return (withHeader ? part(hasHeader | isHeader) : "") + part(hasHeader);
}

constexpr int kFrameCount = 40;
const std::string kStream128 = Frames(kMpeg1L3At128, kLength128, kFrameCount);
const double kStream128Seconds = kFrameCount * kLength128 * 8 / 128000.0;

}  // namespace

// Each version and layer: the frame length it must have to be confirmed by the next header, its bit rate, and
// where a Layer III frame keeps its Xing header (after the side information) with its samples per frame.
TEST(Mp3InfoFrames, EachVersionAndLayerIsTimedByItsBitRateAndByItsXingFrameCount) {
    struct Case {
        const char* name;
        uint32_t header;
        size_t length;
        uint32_t bitrate, sampleRate, samplesPerFrame;
        size_t xingAt;  // 0: a layer without Xing headers
    };
    const Case cases[] = {
        {"MPEG-1 III stereo", 0xFFFB9064, 417, 128000, 44100, 1152, 36},
        {"MPEG-1 III mono", 0xFFFB90C4, 417, 128000, 44100, 1152, 21},
        {"MPEG-1 III padded", 0xFFFB9264, 418, 128000, 44100, 1152, 36},
        {"MPEG-1 III 48 kHz", 0xFFFBE464, 960, 320000, 48000, 1152, 36},
        {"MPEG-2 III stereo", 0xFFF38064, 208, 64000, 22050, 576, 21},
        {"MPEG-2 III mono", 0xFFF380C4, 208, 64000, 22050, 576, 13},
        {"MPEG-2.5 III 8 kHz", 0xFFE34864, 288, 32000, 8000, 576, 21},
        {"MPEG-2.5 III mono", 0xFFE348C4, 288, 32000, 8000, 576, 13},
        {"MPEG-1 II", 0xFFFDA464, 576, 192000, 48000, 1152, 0},
        {"MPEG-2 II", 0xFFF5E464, 960, 160000, 24000, 1152, 0},
        {"MPEG-1 I", 0xFFFFE864, 672, 448000, 32000, 384, 0},
        {"MPEG-1 I padded", 0xFFFFEA64, 676, 448000, 32000, 384, 0},
        {"MPEG-2 I", 0xFFF7E864, 768, 256000, 16000, 384, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stream = Frames(c.header, c.length, kFrameCount);
        const AudioInfo plain = ReadChecked(stream);
        ASSERT_TRUE(plain.HasDuration);
        EXPECT_NEAR(plain.Seconds, kFrameCount * c.length * 8.0 / c.bitrate, 1e-9);
        if (c.xingAt == 0) continue;
        const uint32_t counted = 25;  // fewer than the stream holds: the count wins over the size
        const std::string xing = Put(Frame(c.header, c.length), c.xingAt, XingHeader("Xing", 1, counted));
        const AudioInfo timed = ReadChecked(xing + stream);
        ASSERT_TRUE(timed.HasDuration);
        EXPECT_NEAR(timed.Seconds, counted * double(c.samplesPerFrame) / c.sampleRate, 1e-9);
    }
}

TEST(Mp3InfoFrames, HeaderFramesGiveTheirFrameCountLessLamesDelayAndPadding) {
    const auto withHeader = [](const std::string& header, size_t at) {
        return Put(Frame(kMpeg1L3At128, kLength128), at, header) + kStream128;
    };
    const double frame = kSamplesMpeg1L3 / 44100.0;
    const std::pair<std::string, double> cases[] = {
        {withHeader(XingHeader("Xing", 1, 30), 36), 30 * frame},
        {withHeader(XingHeader("Info", 15, 30), 36), 30 * frame},
        {withHeader(XingHeader("Xing", 15, 30) + LameTag(576, 1000), 36), (30 * 1152 - 1576) / 44100.0},
        {withHeader(XingHeader("Info", 1, 30) + LameTag(4095, 4095), 36), (30 * 1152 - 8190) / 44100.0},
        // A header with no frame count: the stream after it at the first frame's rate.
        {withHeader(XingHeader("Xing", 14, 0), 36), kStream128Seconds},
        {withHeader(VbriHeader(30), 36), 30 * frame},
        // Headers at places where none belongs are audio.
        {withHeader(XingHeader("Xing", 1, 30), 21), kStream128Seconds + kLength128 * 8 / 128000.0},
        {withHeader(VbriHeader(30), 40), kStream128Seconds + kLength128 * 8 / 128000.0},
    };
    for (const auto& [bytes, seconds] : cases) {
        SCOPED_TRACE(seconds);
        ExpectSeconds(bytes, seconds);
    }
}

TEST(Mp3InfoFrames, StreamWithoutHeaderFrameIsTimedAtItsFramesMeanRate) {
    const std::string stream = Frame(kMpeg1L3At64, kLength64) + kStream128;
    ExpectSeconds(stream, stream.size() * 8 / ((64000.0 + kFrameCount * 128000.0) / (kFrameCount + 1)));
}

// The audio's bytes: after the leading tags, from the first frame, and before the tags at the end.
TEST(Mp3InfoFrames, ConstantRateCountsOnlyTheAudioBetweenTheTags) {
    const std::string tag3 = Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", std::string("\0Song", 5)) + std::string(200, '\0'));
    const std::string tag4WithFooter = Id3v2Tag(4, 0x10, std::string(300, '\0'));
    const std::string footer = "3DI" + tag4WithFooter.substr(3, 7);
    const std::string v1 = Id3v1Tag("Song", "Band");
    const std::pair<const char*, std::string> cases[] = {
        {"plain", kStream128},
        {"ID3v2.3 in front", tag3 + kStream128},
        {"two ID3v2 tags in front", tag3 + Id3v2Tag(4, 0, std::string(50, '\0')) + kStream128},
        {"ID3v2.4 with a footer", tag4WithFooter + footer + kStream128},
        {"junk before the first frame", tag3 + std::string(1000, '\x55') + kStream128},
        {"ID3v1 at the end", kStream128 + v1},
        {"APEv2 with header at the end", kStream128 + ApeTag(true)},
        {"APEv2 without header at the end", kStream128 + ApeTag(false)},
        {"APEv2 before ID3v1", tag3 + kStream128 + ApeTag(true) + v1},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ExpectSeconds(bytes, kStream128Seconds);
    }
}

TEST(Mp3InfoFrames, LoneFrameThatEndsTheAudioIsConfirmed) {
    for (const std::string& tail : {std::string(), Id3v1Tag("Song", "Band")}) {
        ExpectSeconds(Frame(kMpeg1L3At128, kLength128) + tail, kLength128 * 8 / 128000.0);
    }
}

TEST(Mp3InfoBadInput, NothingTimeableHasNoDuration) {
    std::mt19937 random(11);
    std::string junk;
    while (junk.size() < 100000) junk += static_cast<char>(random() & 0xFF);
    const std::string tagHeader = Id3v2Tag(3, 0, std::string(1000000, '\0')).substr(0, 10);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a few bytes", "\xFF\xFB\x90"},
        {"tag running past the end", tagHeader + kStream128},
        {"a tag and nothing else", Id3v2Tag(3, 0, std::string(100, '\0'))},
        {"free format", Frames(0xFFFB0064, kLength128, kFrameCount)},
        {"bad bit rate", Frames(0xFFFBF064, kLength128, kFrameCount)},
        {"reserved sample rate", Frames(0xFFFB9C64, kLength128, kFrameCount)},
        {"reserved version", Frames(0xFFEB9064, kLength128, kFrameCount)},
        {"reserved layer", Frames(0xFFF99064, kLength128, kFrameCount)},
        {"random junk", junk},
        {"a header no other follows", Frame(kMpeg1L3At128, kLength128) + std::string(5000, '\0')},
        {"audio beyond the scanned start", std::string(70 * 1024, '\0') + kStream128},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const AudioInfo info = ReadChecked(bytes);
        EXPECT_FALSE(info.HasDuration);
        EXPECT_EQ(info.Seconds, 0);
    }
}

// A 300 KB picture between the title and the artist is skipped, not read.
TEST(Mp3InfoBadInput, PictureInTheTagIsNotRead) {
    const std::string picture = "\0image/jpeg\0\x03\0" + std::string(300 * 1024, '\xFF');
    const std::string tag = Id3v2Tag(3, 0,
                                     Id3v2Frame(3, "TIT2", std::string("\0Song", 5)) + Id3v2Frame(3, "APIC", picture) +
                                         Id3v2Frame(3, "TPE1", std::string("\0Band", 5)));
    uint64_t bytesRead = 0;
    const AudioInfo info = ReadChecked(tag + kStream128 + Id3v1Tag("Old", "Older"), &bytesRead);
    EXPECT_LT(bytesRead, kMostBytesRead);
    ASSERT_TRUE(info.HasDuration);
    EXPECT_NEAR(info.Seconds, kStream128Seconds, 1e-9);
    EXPECT_EQ(info.Tags.Title, "Song");
    EXPECT_EQ(info.Tags.Artist, "Band");
}
