#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/support/mp3_bytes.h"
#include "tracklist/mp3_info.h"

using namespace mp3bytes;

namespace {

// More than the reader ever needs at the start and end of a file; far less than any test file.
constexpr uint64_t kMostBytesRead = 16 * 1024;

Mp3Info ReadChecked(const std::string& bytes, uint64_t* bytesRead = nullptr) {
    CheckedSource source(bytes);
    const Mp3Info info = ReadMp3Info(source);
    if (bytesRead) *bytesRead = source.BytesRead;
    return info;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The first line a command prints.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char line[256];
        if (std::fgets(line, sizeof line, pipe)) out = line;
        pclose(pipe);
    }
    return out;
}

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mp3info-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

// Real encodes of a tone by lame, timed against the tone's length and against ffprobe.
TEST(Mp3InfoEncodes, EveryEncodeLastsAsLongAsItsToneAndAsFfprobeSays) {
    for (const char* program : {"sox", "lame", "ffprobe"})
        if (!HasProgram(program)) GTEST_SKIP() << program << " is not installed (Debian: sox, lame, ffmpeg)";
    constexpr double kToneSeconds = 10;
    const TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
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
        const Mp3Info info = ReadChecked(ReadFile(mp3), &bytesRead);
        std::printf("%-12s tone %.3f  ffprobe %.3f (from %.3f)  ours %.3f  read %llu bytes\n", c.name,
                    kToneSeconds, ffprobe, start, info.Seconds, static_cast<unsigned long long>(bytesRead));
        ASSERT_TRUE(info.HasDuration);
        EXPECT_NEAR(info.Seconds, kToneSeconds, 0.1);
        EXPECT_NEAR(info.Seconds, ffprobe - start, 0.1);
        EXPECT_LT(bytesRead, kMostBytesRead);
        EXPECT_EQ(info.Title, c.title);
        EXPECT_EQ(info.Artist, c.artist);
    }
}
