// The Win32 seams of Exact times and Tarvolin.ini: a file opened for reading
// parts of it, and a settings file through the profile calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_filesystem.h"
#include "platform/win32/win32_profile.h"
#include "tests/wine/temp_dir.h"

// Each read must hand back exactly the bytes it counted, first from a short path, then from a long
// one.
TEST(Win32FileSystem, ASourceReadsTheBytesAskedForAndNothingPastTheEnd) {
    TempDir dir;
    std::string bytes;
    // The pattern repeats every 251 bytes, which does not fit evenly into blocks of 4096, so bytes
    // from a wrong offset show up as a mismatch.
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 7 % 251);
    dir.Write("song.mp3", bytes);
    // One name of 234 characters is allowed, but folder and file together pass MAX_PATH.
    const std::string name(230, 'n');
    dir.WideDir(TempDir::Wide(name));
    dir.WideFile(TempDir::Wide(name + "\\" + name + ".mp3"), 300);
    Win32FileSystem fs;
    const auto source = fs.OpenSource(dir.path + "\\song.mp3");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Size(), bytes.size());
    // 4000 + 96 ends exactly at 4096, 4090 + 100 crosses it, and 65530 + 4096 crosses 65536. From
    // 69990 only 10 of the 160 bytes are left; at or past 70000 there are none.
    const struct {
        uint64_t offset;
        size_t asked, got;
    } cases[] = {{0, 10, 10}, {4000, 96, 96}, {4090, 100, 100}, {65530, 4096, 4096}, {69990, 160, 10}, {70000, 4, 0}, {90000, 4, 0}};
    for (const auto& c : cases) {
        std::string out(c.asked, '\0');
        ASSERT_EQ(source->ReadAt(c.offset, &out[0], c.asked), c.got) << c.offset;
        // substr throws when it starts past the end, so offset 90000 is cut to 70000, where it
        // gives an empty string.
        const size_t at = static_cast<size_t>(std::min<uint64_t>(c.offset, bytes.size()));
        EXPECT_EQ(out.substr(0, c.got), bytes.substr(at, c.got)) << c.offset;
    }
    const auto deep = fs.OpenSource(dir.path + "\\" + name + "\\" + name + ".mp3");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Size(), 300u);
    char tail[20];
    EXPECT_EQ(deep->ReadAt(290, tail, sizeof tail), 10u);
    EXPECT_EQ(deep->ReadAt(300, tail, sizeof tail), 0u);
    EXPECT_EQ(fs.OpenSource(dir.path + "\\missing.mp3"), nullptr);
    EXPECT_EQ(fs.OpenSource(dir.path), nullptr);
}

TEST(Win32Profile, ValuesComeBackAsWrittenInEveryScript) {
    TempDir dir;
    const std::string file = dir.path + "\\Tarvolin.ini";
    Win32Profile profile;
    // The file does not exist yet; that reads as an empty value, like the missing key below.
    EXPECT_EQ(profile.Read(file, "Options", "ExactTimes"), "");
    // Bytes outside ASCII and a length above MAX_PATH in one value.
    const std::string folder = "c:\\\xe6\x97\xa5\xe6\x9c\xac\\caf\xc3\xa9\\" + std::string(400, 'x') + "\\";
    ASSERT_TRUE(profile.Write(file, "Options", "ExactTimes", "1"));
    ASSERT_TRUE(profile.Write(file, "Options", "PlaylistFolder", folder));
    ASSERT_TRUE(profile.Write(file, "Window", "Left", "-20"));
    // A second write replaces the value, even with another section written in between.
    ASSERT_TRUE(profile.Write(file, "Options", "ExactTimes", "0"));
    EXPECT_EQ(profile.Read(file, "Options", "ExactTimes"), "0");
    // Section and key are found whatever their case.
    EXPECT_EQ(profile.Read(file, "options", "playlistfolder"), folder);
    EXPECT_EQ(profile.Read(file, "Window", "Left"), "-20");
    EXPECT_EQ(profile.Read(file, "Window", "Top"), "");
    EXPECT_FALSE(profile.Write(dir.path + "\\no such folder\\Tarvolin.ini", "Window", "Left", "1"));
}
