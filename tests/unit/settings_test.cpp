/*
 * Checks that the options, the playlist folder and the window's place survive in an ini file from
 * one run to the next. The SettingsTest cases go through a whole window: they set controls or
 * plant ini values, run Exit or RestoreSettings, and look at the ini, the controls or the place.
 * The SettingsFile cases call WriteSettings, ReadSettings and PlacedOrigin without a window. Saved
 * values that are missing, malformed or off every monitor give way to the defaults, and a failed
 * write must not hold up Exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/mem_form.h"
#include "tracklist/statefile/settings_file.h"

namespace {

// The window has to use this same path, as the tests read here what Exit wrote and plant here what
// RestoreSettings reads.
const std::string kIni = "c:\\tarvolin\\Tarvolin.ini";

struct SettingsTest : ::testing::Test, MemForm {};

}  // namespace

TEST_F(SettingsTest, ExitKeepsTheOptionsTheFolderAndThePlaceForTheNextStart) {
    files.AddFile("c:\\music\\a.mp3", 16000);
    ExactTimesBox.UserSets(true);
    AllAudioBox.UserSets(true);
    shell.saveAnswer = true;
    // Only the folder of this name is kept, with its closing backslash, and the next run offers it
    // as the name.
    shell.saveFileName = "d:\\lists\\mine.m3u";
    form.Button10Click();
    shell.MoveForm(300, 200);
    form.Button5Click();
    EXPECT_EQ(ini.Read(kIni, "Options", "ExactTimes"), "1");
    EXPECT_EQ(ini.Read(kIni, "Options", "AllAudio"), "1");
    EXPECT_EQ(ini.Read(kIni, "Options", "PlaylistFolder"), "d:\\lists\\");
    EXPECT_EQ(ini.Read(kIni, "Window", "Left"), "300");
    EXPECT_EQ(ini.Read(kIni, "Window", "Top"), "200");

    const auto next = Restarted();
    EXPECT_TRUE(next->ExactTimesBox.Checked());
    EXPECT_TRUE(next->AllAudioBox.Checked());
    EXPECT_EQ(next->shell.form.left, 300);
    EXPECT_EQ(next->shell.form.top, 200);
    next->shell.saveAnswer = false;
    next->form.Button10Click();
    ASSERT_EQ(next->shell.offeredNames.size(), 1u);
    EXPECT_EQ(next->shell.offeredNames[0], "d:\\lists\\");
}

// Left and top count only as a pair: with 12 and x the good 12 is dropped too. 99999999999 is
// beyond a 32-bit integer, whose largest value is 2147483647. A null leaves the key out, while an
// empty text writes it with nothing in it.
TEST_F(SettingsTest, WithoutTheFileOrWithBadValuesTheDefaultsHold) {
    const struct {
        const char* exact;
        const char* left;
        const char* top;
    } cases[] = {
        {nullptr, nullptr, nullptr}, {"yes", "12", "x"}, {"", "", "40"}, {"0", "99999999999", "5"},
    };
    for (const auto& c : cases) {
        MemForm m;
        if (c.exact) m.ini.Write(kIni, "Options", "ExactTimes", c.exact);
        if (c.exact) m.ini.Write(kIni, "Options", "AllAudio", c.exact);
        if (c.left) m.ini.Write(kIni, "Window", "Left", c.left);
        if (c.top) m.ini.Write(kIni, "Window", "Top", c.top);
        const ScreenRect designed = m.shell.form;
        m.form.RestoreSettings();
        EXPECT_FALSE(m.ExactTimesBox.Checked());
        EXPECT_FALSE(m.AllAudioBox.Checked());
        EXPECT_EQ(m.shell.form.left, designed.left);
        EXPECT_EQ(m.shell.form.top, designed.top);
    }
}

TEST_F(SettingsTest, AnUnwritableFileStillLetsExitSaveTheListAndClose) {
    files.AddFile("c:\\music\\a.mp3", 16000);
    Edit1.SetText("c:\\music");
    form.Button1Click();
    // Read-only only after the list is filled: Exit then cannot write the ini, but must still
    // write the state file, ask once to close and show no error.
    ini.readOnly = true;
    form.Button5Click();
    EXPECT_TRUE(files.Exists("c:\\tarvolin\\MP3.CFG"));
    EXPECT_EQ(shell.closeRequests, 1);
    EXPECT_TRUE(shell.errors.empty());
}

TEST(SettingsFile, ValuesComeBackAsWritten) {
    PlaylistChoices forADevice;
    forADevice.paths = PathRule::Device;
    forADevice.folder = "d:\\music\\";
    forADevice.prefix = "/storage/emulated/0/Music/";
    forADevice.lineEnd = LineEnd::Lf;
    // The cases include a negative left, a place of 0, 0, which must stay apart from no place at
    // all, and texts with backslashes, brackets, percent signs and bytes above the ASCII range.
    const ProgramSettings cases[] = {
        {true, false, "c:\\lists\\", WindowOrigin{-1200, 15}, forADevice, {true, "[%track%. ]%title% (%album%)"}},
        {false, true, "", std::nullopt, PlaylistChoices(), {false, "%artist%"}},
        {false, false, "\\\\server\\share\\caf\xc3\xa9\\", WindowOrigin{0, 0}, PlaylistChoices(), RowDisplay()},
    };
    for (const ProgramSettings& written : cases) {
        MemProfile profile;
        ASSERT_TRUE(WriteSettings(profile, kIni, written));
        const ProgramSettings read = ReadSettings(profile, kIni);
        EXPECT_EQ(read.exactTimes, written.exactTimes);
        EXPECT_EQ(read.allAudio, written.allAudio);
        EXPECT_EQ(read.playlistFolder, written.playlistFolder);
        EXPECT_EQ(read.playlistChoices, written.playlistChoices);
        EXPECT_EQ(read.rows.byTags, written.rows.byTags);
        EXPECT_EQ(read.rows.format, written.rows.format);
        // Stops here on a mismatch, as the lines below read written.origin whenever read.origin is
        // there.
        ASSERT_EQ(read.origin.has_value(), written.origin.has_value());
        if (read.origin) {
            EXPECT_EQ(read.origin->left, written.origin->left);
            EXPECT_EQ(read.origin->top, written.origin->top);
        }
    }
}

// One 1024 x 768 monitor and a 640 x 480 window: a place from which some of it shows is kept.
TEST(SettingsFile, APlaceOffEveryMonitorFallsBackToTheDesignedOne) {
    const ScreenRect monitor{0, 0, 1024, 768};
    // The comparisons are strict, so a window that only touches an edge is off the monitor. At
    // left -639 its right edge is -639 + 640 = 1 and one column shows; at -640 it is 0 and none
    // does.
    const auto onMonitor = [&](const ScreenRect& r) {
        return r.left < monitor.left + monitor.width && monitor.left < r.left + r.width &&
               r.top < monitor.top + monitor.height && monitor.top < r.top + r.height;
    };
    const ScreenRect window{111, 56, 640, 480};
    const struct {
        std::optional<WindowOrigin> saved;
        bool kept;
    } cases[] = {
        {WindowOrigin{300, 200}, true},  {WindowOrigin{-639, 0}, true},  {WindowOrigin{1023, 767}, true},
        {WindowOrigin{-640, 0}, false},  {WindowOrigin{1024, 0}, false}, {WindowOrigin{0, 768}, false},
        {WindowOrigin{0, -480}, false},  {WindowOrigin{3000, 2000}, false}, {std::nullopt, false},
    };
    for (const auto& c : cases) {
        const std::optional<WindowOrigin> placed = PlacedOrigin(c.saved, window, onMonitor);
        ASSERT_EQ(placed.has_value(), c.kept) << (c.saved ? c.saved->left : 0) << "," << (c.saved ? c.saved->top : 0);
        if (placed) {
            EXPECT_EQ(placed->left, c.saved->left);
            EXPECT_EQ(placed->top, c.saved->top);
        }
    }
}

TEST_F(SettingsTest, AWindowLeftOffEveryMonitorOpensAtItsDesignedPlace) {
    ini.Write(kIni, "Window", "Left", "5000");
    ini.Write(kIni, "Window", "Top", "40");
    form.RestoreSettings();
    EXPECT_EQ(shell.form.left, 111);
    EXPECT_EQ(shell.form.top, 56);
}
