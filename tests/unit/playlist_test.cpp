// "Save to M3U" and "Load M3U" through the window's handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/entry_rows.h"

namespace {

using Rows = std::vector<std::string>;

// The sizes give whole seconds at 16000 bytes per second: 16000 is 1 s, 32000 is 2 s and 48000 is
// 3 s. The tests read these lengths back in rows, totals and #EXTINF lines.
struct PlaylistTest : ::testing::Test, MemForm {
    PlaylistTest() {
        files.AddFile("c:\\music\\b\\two.mp3", 32000);
        files.AddFile("c:\\music\\one.mp3", 16000);
        files.AddFile("d:\\other\\three.mp3", 48000);
    }

    void Search(const std::string& dir) {
        Edit1.SetText(dir);
        form.Button1Click();
    }

    // The answer and the name must be set before the event fires, because the handler asks the
    // shell while it runs. The click goes through the form's events, so the wiring of the button
    // is tested too.
    void Save(const std::string& name) {
        shell.saveAnswer = true;
        shell.saveFileName = name;
        events.Fire(control_id::Button10, FormEvent::Click);
    }

    // Puts the list in the file system first, then loads it by name. The overload below loads
    // whatever already lies under that name.
    void Load(const std::string& name, const std::string& content) {
        files.AddFileWithContent(name, content);
        Load(name);
    }

    void Load(const std::string& name) {
        shell.openAnswer = true;
        shell.openFileName = name;
        events.Fire(control_id::Button11, FormEvent::Click);
    }

    Rows Paths() const { return PathsOf(Store); }
};

}  // namespace

// The second search appends because CheckBox10 is checked, so three.mp3 comes first. Files below
// the list's folder are written relative to it, b\two.mp3 for one, while the file on the other
// drive keeps its full path. The title is the row's text without its [00:03], the length going
// into #EXTINF as seconds.
TEST_F(PlaylistTest, SaveWritesExtendedM3uWithPathsRelativeToItsFolderAndTitlesWithoutDuration) {
    Search("d:\\other");
    CheckBox10.UserSets(true);
    Search("c:\\music");
    Save("c:\\music\\list.m3u");
    EXPECT_EQ(files.Content("c:\\music\\list.m3u"),
              "#EXTM3U\r\n"
              "#EXTINF:3,D:\\OTHER\\three.mp3\r\nd:\\other\\three.mp3\r\n"
              "#EXTINF:1,C:\\MUSIC\\one.mp3\r\none.mp3\r\n"
              "#EXTINF:2,C:\\MUSIC\\B\\two.mp3\r\nb\\two.mp3\r\n");
    ASSERT_EQ(shell.dialogFilters.size(), 1u);
    EXPECT_EQ(shell.dialogFilters[0],
              "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|PLS play list (*.pls)|*.pls|"
              "All files (*.*)|*.*");
    EXPECT_TRUE(shell.errors.empty());
}

// Three saves and a restart share one form here, so the indexes into shown, kinds and messages
// depend on the order of the steps.
TEST_F(PlaylistTest, TheSaveDialogOffersTheLastChoicesWithTheListsFolderAndWritesByWhatItGave) {
    Search("c:\\music");
    CheckBox10.UserSets(true);
    Search("d:\\other");
    PlaylistChoices device;
    device.paths = PathRule::Device;
    device.folder = "C:\\Music\\";
    device.prefix = "/sdcard/Music";
    device.lineEnd = LineEnd::Lf;
    SaveDialog.reply = device;
    Save("c:\\lists\\phone.m3u");
    ASSERT_EQ(SaveDialog.shown.size(), 1u);
    EXPECT_EQ(SaveDialog.shown[0].folder, "") << "the list's files share no folder";
    EXPECT_EQ(SaveDialog.kinds[0], PlaylistKind::M3u);
    EXPECT_EQ(files.Content("c:\\lists\\phone.m3u"),
              "#EXTM3U\n#EXTINF:1,C:\\MUSIC\\one.mp3\n/sdcard/Music/one.mp3\n#EXTINF:2,C:\\MUSIC\\B\\two.mp3\n"
              "/sdcard/Music/b/two.mp3\n#EXTINF:3,D:\\OTHER\\three.mp3\nd:/other/three.mp3\n");
    EXPECT_EQ(shell.messages,
              Rows{"1 file lies outside C:\\Music\\: it was written with the path of this machine."});

    SaveDialog.reply.reset();
    // Row 2 is three.mp3, the last one added. With it gone both remaining files lie below
    // C:\Music\, so the folder entered earlier is offered again and no new message is due.
    ListBox1.SetItemIndex(2);
    form.Button9Click();  // the entry outside the folder goes
    Save("c:\\lists\\again.m3u8");
    ASSERT_EQ(SaveDialog.shown.size(), 2u);
    EXPECT_EQ(SaveDialog.shown[1], device) << "the last choices, their folder holding every file";
    EXPECT_EQ(SaveDialog.kinds[1], PlaylistKind::M3u8);
    EXPECT_EQ(shell.messages.size(), 1u) << "nothing outside the folder this time";

    // The handler is called directly because Save would set the answer back to true.
    shell.saveAnswer = false;
    shell.saveFileName = "c:\\lists\\cancelled.m3u";
    form.Button10Click();
    EXPECT_FALSE(files.Exists("c:\\lists\\cancelled.m3u"));
    form.Button5Click();
    const auto next = Restarted();
    next->shell.saveAnswer = true;
    next->shell.saveFileName = "c:\\lists\\next.m3u";
    next->form.Button10Click();
    ASSERT_EQ(next->SaveDialog.shown.size(), 1u);
    EXPECT_EQ(next->SaveDialog.shown[0].prefix, "/sdcard/Music") << "kept in Tarvolin.ini";
    EXPECT_EQ(next->SaveDialog.shown[0].lineEnd, LineEnd::Lf);
}

// No answer is set, so both dialogs count as cancelled. The save dialog opens first, which makes
// the load dialog's filter the one at index 1.
TEST_F(PlaylistTest, CancelledDialogsChangeNothing) {
    Search("c:\\music");
    events.Fire(control_id::Button10, FormEvent::Click);
    events.Fire(control_id::Button11, FormEvent::Click);
    EXPECT_EQ(ListBox1.Count(), 2);
    EXPECT_FALSE(files.Exists("c:\\music\\list.m3u"));
    EXPECT_EQ(shell.dialogFilters[1], "Play lists (*.m3u;*.m3u8;*.pls)|*.m3u;*.m3u8;*.pls|All files (*.*)|*.*");
}

// The list starts with a UTF-8 byte order mark, uses forward slashes and names files relative to
// its own folder, and all of this must resolve to full paths with backslashes. one.mp3 has no
// #EXTINF line and still gets its 1 s, from the size of the file. The earlier entry from d:\other
// must be gone.
TEST_F(PlaylistTest, LoadReplacesTheListAsASearchWouldShowItAndSelectsTheFirst) {
    Search("d:\\other");
    form.SpeedButton2Click();
    CheckBox6.UserSets(false);
    Load("c:\\music\\list.m3u8", "\xEF\xBB\xBF#EXTM3U\n#EXTINF:2,whatever\nb/two.mp3\none.mp3\n");
    EXPECT_EQ(ListBox1.Rows(), (Rows{"c:\\music\\b\\two.mp3 [00:02]", "c:\\music\\one.mp3 [00:01]"}));
    EXPECT_EQ(Paths(), (Rows{"c:\\music\\b\\two.mp3", "c:\\music\\one.mp3"}));
    EXPECT_EQ(Store.Played(0), 0);
    EXPECT_EQ(Label1.Text(), "2 [00:00:03]");
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_EQ(Store.CurrentPath(), "c:\\music\\b\\two.mp3");
    EXPECT_TRUE(Button3.Enabled());
    EXPECT_TRUE(shell.messages.empty()) << "nothing was left out";
}

// CheckBox5 is cleared after the search, so just the loaded row lacks its folder: the row already
// listed keeps the text it was given. The total runs on, 3 s and 1 s making 4.
TEST_F(PlaylistTest, LoadAppendsWhenAddMp3IsChecked) {
    Search("d:\\other");
    CheckBox10.UserSets(true);
    CheckBox5.UserSets(false);
    Load("c:\\music\\list.m3u", "one.mp3\r\n");
    EXPECT_EQ(ListBox1.Rows(), (Rows{"D:\\OTHER\\three.mp3 [00:03]", "one.mp3 [00:01]"}));
    EXPECT_EQ(Label1.Text(), "2 [00:00:04]");
}

// Five lines give one entry and four different reasons. cover.jpg exists, so it is its type that
// rules it out, and c:\music\*.mp3 fails as a name, not as a missing file. Because something was
// not found the report goes to the box with two buttons and not to messages.
TEST_F(PlaylistTest, WhatWasLeftOutIsCountedByReasonInOneBox) {
    files.AddFile("c:\\music\\cover.jpg", 10);
    Load("c:\\music\\list.m3u",
         "one.mp3\r\nmissing.mp3\r\ncover.jpg\r\nhttp://radio.example/stream.mp3\r\nc:\\music\\*.mp3\r\n");
    EXPECT_EQ(Paths(), Rows{"c:\\music\\one.mp3"});
    ASSERT_EQ(shell.twoWays.size(), 1u) << "the box offers to look for what was not found";
    EXPECT_EQ(shell.twoWays[0].message,
              "4 entries of the play list were left out: 1 not found, 1 file that is not MP3, 1 network address, "
              "1 name the program cannot hold.");
    EXPECT_EQ(shell.twoWays[0].first, "Look for them\xE2\x80\xA6");
    EXPECT_EQ(shell.twoWays[0].second, "Close");
    EXPECT_TRUE(shell.offeredFolders.empty()) << "closed";
    EXPECT_TRUE(shell.messages.empty());
}

// Each line names the same file, so this also shows that duplicates are kept as separate entries.
// Nothing is missing here, so the plain message is used and not the box with two buttons.
TEST_F(PlaylistTest, AListLongerThanTheCapacityFillsItAndSaysHowManyDidNotFit) {
    std::string list;
    Store = TrackStore(kSmallCapacity);
    for (int i = 0; i < kSmallCapacity + 3; ++i) list += "one.mp3\r\n";
    Load("c:\\music\\long.m3u", list);
    EXPECT_EQ(Store.Count(), kSmallCapacity);
    EXPECT_EQ(shell.messages, Rows{"3 entries of the play list were left out: 3 over the list's capacity."});
}

// A directory under the list's name makes the reading fail. The two entries found before must
// survive, so the old list may be cleared only once the file has been read.
TEST_F(PlaylistTest, UnreadableFileShowsTheErrorAndChangesNothing) {
    Search("c:\\music");
    files.AddDirectory("c:\\music\\dir.m3u");
    Load("c:\\music\\dir.m3u");
    EXPECT_EQ(shell.errors, Rows{"File access denied"});
    EXPECT_EQ(ListBox1.Count(), 2);
    EXPECT_EQ(Store.Count(), 2);
}

// One list is saved outside both music folders and two inside c:\music, so both full and relative
// paths make the round trip. CheckBox10 is cleared before each load, since the load would
// otherwise append instead of replacing.
TEST_F(PlaylistTest, SavedListLoadsBackWithTheSamePathsAndTextsAndNoMarks) {
    for (const char* name : {"c:\\lists\\round.m3u", "c:\\music\\round.m3u8", "c:\\music\\round.pls"}) {
        SCOPED_TRACE(name);
        CheckBox10.UserSets(false);
        Search("c:\\music");
        CheckBox10.UserSets(true);
        Search("d:\\other");
        form.SpeedButton2Click();
        const Rows rows = TextsOf(Store);
        const Rows paths = Paths();
        Save(name);
        form.Button8Click();
        CheckBox10.UserSets(false);
        Load(name);
        EXPECT_EQ(Paths(), paths);
        EXPECT_EQ(ListBox1.Rows(), rows);
        for (int i = 0; i < Store.Count(); ++i) EXPECT_EQ(Store.Played(i), 0);
    }
    EXPECT_TRUE(shell.errors.empty());
}
