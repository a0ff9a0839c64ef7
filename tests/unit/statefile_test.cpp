/*
 * Checks that the track list and its options survive being saved to a text file and loaded again,
 * by driving a form that runs on an in-memory file system. The saved file has one line per entry,
 * the path followed by one mark character, and then an options line of four flag letters, a
 * three-digit rate and a position. A typical test puts the media files and a state file in place,
 * calls LoadState, and compares the store, the list box and the option controls. The files must
 * exist before the load, because a line whose file is missing is dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/entry_rows.h"
#include "tracklist/statefile/statefile.h"

namespace {

using Rows = std::vector<std::string>;

// The save goes to the directory of the running executable, so this path only fits tests that
// leave files.exePath alone.
const std::string kStateFile = "c:\\tarvolin\\MP3.CFG";

// The inherited MemForm is the one running program of a simple test. Tests that load once per case
// build a local MemForm each time, so that options and entries left by one case cannot affect the
// next.
struct StateFileTest : ::testing::Test, MemForm {
    void WriteStateFile(const std::string& bytes) { files.AddFileWithContent(kStateFile, bytes); }
    std::string Saved() const { return files.Content(kStateFile); }
    std::vector<int> PlayedMarks() const {
        std::vector<int> marks;
        for (int i = 0; i < Store.Count(); ++i) marks.push_back(Store.Played(i) ? 1 : 0);
        return marks;
    }
};

}  // namespace

TEST_F(StateFileTest, ThreeEntriesWithTheSecondPlayedComeBackAsTheyWere) {
    // At rate 128 a second takes 16000 bytes, so these sizes stand for 65, 130 and 5 seconds,
    // together 200, which the summary shows as 00:03:20.
    files.AddFile("c:\\music\\one.mp3", 16000 * 65);
    files.AddFile("c:\\music\\two.mp3", 16000 * 130);
    files.AddFile("c:\\music\\three.mp3", 16000 * 5);
    Edit1.SetText("c:\\music");
    form.Button1Click();
    // The played mark and the current position are saved separately: the mark becomes the A behind
    // the second path, the position the 00001 of the options line. Both must be set before
    // Button5Click, which writes the file and then asks the window to close.
    Store.Mark(1);
    Store.SetCurrentIndex(1);
    form.Button5Click();
    EXPECT_EQ(Saved(), "c:\\music\\one.mp3B\r\nc:\\music\\two.mp3A\r\nc:\\music\\three.mp3B\r\nABAB12800001\r\n");
    EXPECT_EQ(shell.closeRequests, 1);

    // Restarted() hands back a second form over the saved files with the state already loaded,
    // which is why no LoadState call follows.
    const auto next = Restarted();
    const TrackStore& f = next->Store;
    // Upper-casing the directory and adding the played marker affect only the shown text. The
    // stored paths, checked below, keep their case, so the next save writes them unchanged.
    const Rows rows = {"C:\\MUSIC\\one.mp3 [01:05]", "C:\\MUSIC\\two.mp3 [02:10]  <-", "C:\\MUSIC\\three.mp3 [00:05]"};
    EXPECT_EQ(next->ListBox1.Rows(), rows);
    EXPECT_EQ(TextsOf(f), rows);
    EXPECT_EQ(PathsOf(f),
              (Rows{"c:\\music\\one.mp3", "c:\\music\\two.mp3", "c:\\music\\three.mp3"}));
    EXPECT_EQ(f.Count(), 3);
    EXPECT_EQ(f.Played(0), false);
    EXPECT_EQ(f.Played(1), true);
    EXPECT_EQ(f.Played(2), false);
    EXPECT_EQ(next->ListBox1.ItemIndex(), 1);
    EXPECT_EQ(f.Current(), 1);
    EXPECT_EQ(f.CurrentPath(), "c:\\music\\two.mp3");
    EXPECT_EQ(next->Label1.Text(), "3 [00:03:20]");
    EXPECT_TRUE(next->Button4.Enabled());
    EXPECT_FALSE(next->Button3.Enabled());
    EXPECT_EQ(f.TotalSeconds(), 200u);  // the total shown
    EXPECT_TRUE(next->shell.errors.empty());

    // Saving a restored list must reproduce the file exactly, or it would drift a little with each
    // run.
    next->form.Button5Click();
    EXPECT_EQ(next->files.Content(kStateFile), Saved());
}

// The first four letters set add-sub, add-MP3, upcase-directory and random in that order. A in
// either case means on and any other character off. Three characters of rate follow, and the rest
// of the line is the position.
TEST_F(StateFileTest, OptionsLineSetsTheOptionsAndIsWrittenBack) {
    struct Case {
        const char* line;
        bool addSub, addMp3, upcaseDir, random;
        const char* rate;
        int32_t position;
        const char* written;
    };
    // For "aBbA00012345" the flags are on, off, off, on, the rate 000 becomes "0" and the position
    // is 12345. Writing normalizes: letters become upper case, the rate is padded to three digits
    // and the position to at least five, so 123456 keeps its six digits and -1 becomes 00000.
    const Case cases[] = {
        {"ABAB12800001", true, false, true, false, "128", 1, "ABAB12800001"},
        {"BABA06400000", false, true, false, true, "64", 0, "BABA06400000"},
        {"abab12800001", true, false, true, false, "128", 1, "ABAB12800001"},
        {"aBbA00012345", true, false, false, true, "0", 12345, "ABBA00012345"},
        {"xyz?99900002", false, false, false, false, "999", 2, "BBBB99900002"},
        {"BBBB128+0003", false, false, false, false, "128", 3, "BBBB12800003"},
        {"BBBB128-1", false, false, false, false, "128", -1, "BBBB12800000"},
        {"BBBB128123456", false, false, false, false, "128", 123456, "BBBB128123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MemForm m;
        m.files.AddFileWithContent(kStateFile, std::string(c.line) + "\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.CheckBox5.Checked(), c.addSub);
        EXPECT_EQ(m.CheckBox10.Checked(), c.addMp3);
        EXPECT_EQ(m.CheckBox6.Checked(), c.upcaseDir);
        EXPECT_EQ(m.CheckBox9.Checked(), c.random);
        EXPECT_EQ(m.Edit2.Text(), c.rate);
        // With no entries there is nothing to check the position against, so it is kept as read,
        // even -1 or 12345.
        EXPECT_EQ(m.Store.Current(), c.position);
        // An empty list leaves the list box, the summary and "Save to TXT" alone.
        EXPECT_EQ(m.ListBox1.Count(), 0);
        EXPECT_EQ(m.Label1.Text(), "0");
        EXPECT_FALSE(m.Button4.Enabled());
        EXPECT_TRUE(m.shell.errors.empty());
        m.form.Button5Click();
        EXPECT_EQ(m.files.Content(kStateFile), std::string(c.written) + "\r\n");
    }
}

// The mark is stricter than the option flags: a lower-case a counts as on in the options line, but
// as not played here. Whatever the last character is, it is cut off before the path is looked up.
TEST_F(StateFileTest, OnlyAnUpperCaseAMarksAnEntryAsPlayed) {
    for (const char* name : {"x", "y", "z"}) files.AddFile(std::string("c:\\m\\") + name + ".mp3", 0);
    WriteStateFile("c:\\m\\x.mp3a\r\nc:\\m\\y.mp3A\r\nc:\\m\\z.mp3C\r\nBBBB12800000\r\n");
    form.LoadState();
    EXPECT_EQ(ListBox1.Rows(), (Rows{"x.mp3 [00:00]", "y.mp3 [00:00]  <-", "z.mp3 [00:00]"}));
    EXPECT_EQ(PlayedMarks(), (std::vector<int>{0, 1, 0}));
}

// The summary's total is the store's: a search that appends to the saved
// list adds its files' seconds to the saved ones.
TEST_F(StateFileTest, AnAppendingSearchAddsToTheSavedListsTotal) {
    // The saved file gives 65 seconds and the found one 130, so the total after appending is 195,
    // shown as 00:03:15. A load that filled the rows without adding to the store's total would
    // show only the new file's 00:02:10.
    files.AddFile("c:\\music\\one.mp3", 16000 * 65);
    files.AddFile("c:\\more\\two.mp3", 16000 * 130);
    Edit1.SetText("c:\\music");
    form.Button1Click();
    form.Button5Click();
    const auto next = Restarted();
    EXPECT_EQ(next->Label1.Text(), "1 [00:01:05]");
    // The box has to be ticked before the search starts, since it is what makes the search add to
    // the list.
    next->CheckBox10.UserSets(true);
    next->Edit1.SetText("c:\\more");
    next->form.Button1Click();
    EXPECT_EQ(next->Label1.Text(), "2 [00:03:15]");
    EXPECT_EQ(next->Store.TotalSeconds(), 195u);
}

// An empty rate still has to fill its three columns, or the position behind it would be read from
// the wrong place. It is written as 000 and comes back as "0", not as an empty text.
TEST_F(StateFileTest, EmptyRateIsSavedAsZerosAndLoadsAsZero) {
    files.AddFile("c:\\m\\x.mp3", 14000);
    Edit2.Type("");
    form.Button5Click();
    EXPECT_EQ(Saved(), "ABAB00000000\r\n");
    const auto next = Restarted();
    EXPECT_EQ(next->Edit2.Text(), "0");
    uint64_t seconds = 0;
    // The helper takes a whole state file line, so the path needs its mark character, here B,
    // which is dropped before the look-up.
    ASSERT_TRUE(StateLineSeconds(next->files, "c:\\m\\x.mp3B", next->Edit2.Text(), false, seconds));
    EXPECT_EQ(seconds, 1u);  // 14000 bytes per second for any rate but "128"
}

// The position field has no room for a sign, so "nothing current" is written as 00000, and a later
// load reads it as the first entry.
TEST_F(StateFileTest, NegativePositionIsSavedAsZeroAndBecomesZero) {
    Store.SetCurrentIndex(-1);
    form.Button5Click();
    EXPECT_EQ(Saved(), "ABAB12800000\r\n");
    EXPECT_EQ(Store.Current(), -1);  // saving changes nothing
}

// Only b.mp3 is missing, which leaves a, c and d at indexes 0 to 2. Position 1 therefore means
// c.mp3, although the second line of the file named b.mp3. Position 3 would have been d.mp3 among
// the saved lines, but is now past the end and gives -1 with an empty path.
TEST_F(StateFileTest, MissingFilesAreDroppedAndThePositionCountsAmongTheRest) {
    for (const char* name : {"a", "c", "d"}) files.AddFile(std::string("c:\\m\\") + name + ".mp3", 0);
    struct Case {
        const char* position;
        int index;
        const char* path;
    };
    for (const Case& c : {Case{"00003", -1, ""}, Case{"00001", 1, "c:\\m\\c.mp3"}}) {
        SCOPED_TRACE(c.position);
        MemForm m;
        m.files = files;
        const std::string entries = "c:\\m\\a.mp3B\r\nc:\\m\\b.mp3A\r\nc:\\m\\c.mp3B\r\nc:\\m\\d.mp3B\r\n";
        m.files.AddFileWithContent(kStateFile, entries + "BBBB128" + c.position + "\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.ListBox1.Rows(), (Rows{"a.mp3 [00:00]", "c.mp3 [00:00]", "d.mp3 [00:00]"}));
        EXPECT_EQ(m.Store.Count(), 3);
        EXPECT_EQ(m.ListBox1.ItemIndex(), c.index);
        EXPECT_EQ(m.Store.Current(), c.index);
        EXPECT_EQ(m.Store.CurrentPath(), c.path);
        EXPECT_EQ(m.Label1.Text(), "3 [00:00:00]");
    }
}

// The first flag decides whether the directory is shown and the third whether it is upper case, so
// BBAB looks the same as BBBB. The file name keeps its case either way, and the stored path is not
// touched by the flags.
TEST_F(StateFileTest, AddSubAndUpcaseDirShapeTheRestoredTexts) {
    files.AddFile("c:\\Music\\Song.mp3", 16000 * 61);
    const std::pair<const char*, const char*> cases[] = {
        {"BBBB", "Song.mp3 [01:01]  <-"},
        {"BBAB", "Song.mp3 [01:01]  <-"},
        {"ABBB", "c:\\Music\\Song.mp3 [01:01]  <-"},
        {"ABAB", "C:\\MUSIC\\Song.mp3 [01:01]  <-"},
    };
    for (const auto& [flags, entry] : cases) {
        SCOPED_TRACE(flags);
        MemForm m;
        m.files = files;
        m.files.AddFileWithContent(kStateFile, "c:\\Music\\Song.mp3A\r\n" + std::string(flags) + "12800000\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.ListBox1.Rows(), Rows{entry});
        EXPECT_EQ(m.Store.Text(0), entry);
        EXPECT_EQ(m.Store.Path(0), "c:\\Music\\Song.mp3");
    }
}

// The size is divided by 16000 and rounded down: 15999 bytes give 0 seconds and 40000000 give
// 2500, or 41:40. Row times have no hours field, so 7500 seconds appear as 125:00.
TEST_F(StateFileTest, LoadEstimatesDropTheFraction) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "x.mp3 [00:00]"},
        {15999, "x.mp3 [00:00]"},
        {16000, "x.mp3 [00:01]"},
        {40000000, "x.mp3 [41:40]"},
        {16000ull * 7500, "x.mp3 [125:00]"},
    };
    for (const auto& [size, entry] : cases) {
        SCOPED_TRACE(size);
        MemForm m;
        m.files.AddFile("c:\\m\\x.mp3", size);
        m.files.AddFileWithContent(kStateFile, "c:\\m\\x.mp3B\r\nBBBB12800000\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.ListBox1.Rows(), Rows{entry});
    }
}

// The look-up accepts directories as well as files, so such a line is not dropped as missing. It
// has no size to estimate from and shows 00:00.
TEST_F(StateFileTest, LineNamingADirectoryLoadsWithNoDuration) {
    files.AddDirectory("c:\\m\\album");
    WriteStateFile("c:\\m\\albumB\r\nBBBB12800000\r\n");
    form.LoadState();
    EXPECT_EQ(ListBox1.Rows(), Rows{"album [00:00]"});
}

// The options line comes last, so entries are estimated with the rate in Edit2 when the load
// begins, here the default "128": 40000000 / 16000 is 2500 seconds, or 41:40. Asking again once
// the stored 64 is in place divides by 14000 and gives 2857. Reading the options first would
// change the rows shown.
TEST_F(StateFileTest, StoredRateAppliesOnlyAfterTheEntriesAreRead) {
    files.AddFile("c:\\m\\x.mp3", 40000000);
    WriteStateFile("c:\\m\\x.mp3B\r\nBBBB06400000\r\n");
    form.LoadState();
    EXPECT_EQ(ListBox1.Rows(), Rows{"x.mp3 [41:40]"});
    EXPECT_EQ(Edit2.Text(), "64");
    uint64_t seconds = 0;
    ASSERT_TRUE(StateLineSeconds(files, "c:\\m\\x.mp3B", Edit2.Text(), false, seconds));
    EXPECT_EQ(seconds, 2857u);
}

// The two files last 40000 and 30000 seconds. Their sum, 70000, does not fit in 16 bits, where it
// would wrap to 4464 and show as 01:14:24.
TEST_F(StateFileTest, LoadTotalIsNotWrapped) {
    files.AddFile("c:\\m\\long.mp3", 16000ull * 40000);
    files.AddFile("c:\\m\\talk.mp3", 16000ull * 30000);
    WriteStateFile("c:\\m\\long.mp3B\r\nc:\\m\\talk.mp3B\r\nBBBB12800000\r\n");
    form.LoadState();
    EXPECT_EQ(ListBox1.Rows(), (Rows{"long.mp3 [666:40]", "talk.mp3 [500:00]"}));
    EXPECT_EQ(Label1.Text(), "2 [19:26:40]");
}

// Rate and position are converted separately, and a failure in one does not stop the other, so
// "0-4 0" reports two errors. The rate is taken one character at a time, which is why its error
// quotes only the bad character, while the position's error quotes the whole rest of the line.
TEST_F(StateFileTest, BadNumbersAreShownAndTheLoadGoesOn) {
    files.AddFile("c:\\m\\x.mp3", 0);
    struct Case {
        std::string line;
        std::vector<std::string> errors;
        const char* rate;
    };
    const Case cases[] = {
        {"BABAx2800000", {"'x' is not a valid integer value"}, "128"},
        {"BABA1x800000", {"'x' is not a valid integer value"}, "128"},
        {"BABA 6400000", {"' ' is not a valid integer value"}, "128"},
        {"BABA064abc", {"'abc' is not a valid integer value"}, "64"},
        {"BABA064", {"'' is not a valid integer value"}, "64"},
        {"BABA06400000 ", {"'00000 ' is not a valid integer value"}, "64"},
        {"BABA0-4 0", {"'-' is not a valid integer value", "' 0' is not a valid integer value"}, "128"},
        {"BABA064" + std::string(60, '9'), {"'" + std::string(40, '9') + "...' is not a valid integer value"}, "64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MemForm m;
        m.files = files;
        m.files.AddFileWithContent(kStateFile, "c:\\m\\x.mp3A\r\n" + c.line + "\r\n");
        // Conversion errors go to the shell's error list and must not leave LoadState, or the
        // entries already read would never be shown.
        ASSERT_NO_THROW(m.form.LoadState());
        EXPECT_EQ(m.shell.errors, c.errors);
        EXPECT_EQ(m.Edit2.Text(), c.rate);
        // The flags before the bad number are taken, and the entries are shown and selected.
        EXPECT_FALSE(m.CheckBox5.Checked());
        // This box is off and CheckBox5 on in a fresh form, so both checks fail unless the flags
        // were really taken from the line.
        EXPECT_TRUE(m.CheckBox9.Checked());
        EXPECT_EQ(m.ListBox1.Rows(), Rows{"x.mp3 [00:00]  <-"});
        EXPECT_EQ(m.ListBox1.ItemIndex(), 0);
        EXPECT_EQ(m.Store.Current(), 0);
        EXPECT_EQ(m.Store.CurrentPath(), "c:\\m\\x.mp3");
        EXPECT_EQ(m.Label1.Text(), "1 [00:00:00]");
        EXPECT_TRUE(m.Button4.Enabled());
    }
}

// A flag is set only if its letter is there: "BB" changes the first two and leaves the others.
// "BBBB12" has too few characters for a rate, so the rate is skipped without an error, whereas a
// line of exactly seven characters gets as far as the position and reports an empty number.
TEST_F(StateFileTest, ShortOrMissingOptionsLineKeepsWhatItLacks) {
    files.AddFile("c:\\m\\x.mp3", 0);
    struct Case {
        const char* bytes;
        bool addSub, addMp3, upcaseDir, random;
        int entries;
    };
    const Case cases[] = {
        {"", true, true, true, true, 0},
        {"\r\n", true, true, true, true, 0},
        {"\x1a" "ABAB12800000\r\n", true, true, true, true, 0},
        {"c:\\m\\x.mp3B\r\n\r\n", true, true, true, true, 1},
        {"BB", false, false, true, true, 0},
        {"BBBB12", false, false, false, false, 0},
        {"c:\\m\\x.mp3B\r\nBBB", false, false, false, true, 1},
        {"c:\\m\\x.mp3B\r\n", true, true, true, true, 1},  // the last line names a file: no options line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        MemForm m;
        m.files = files;
        m.files.AddFileWithContent(kStateFile, c.bytes);
        // With CheckBox5 and CheckBox6 on by default, ticking these two starts all four flags as
        // on, so an off flag afterwards can only come from the file. The rate 160 differs from the
        // default for the same reason.
        m.CheckBox10.UserSets(true);
        m.CheckBox9.UserSets(true);
        m.Edit2.Type("160");
        ASSERT_NO_THROW(m.form.LoadState());
        EXPECT_TRUE(m.shell.errors.empty());
        EXPECT_EQ(m.CheckBox5.Checked(), c.addSub);
        EXPECT_EQ(m.CheckBox10.Checked(), c.addMp3);
        EXPECT_EQ(m.CheckBox6.Checked(), c.upcaseDir);
        EXPECT_EQ(m.CheckBox9.Checked(), c.random);
        EXPECT_EQ(m.Edit2.Text(), "160");
        EXPECT_EQ(m.Store.Count(), c.entries);
        EXPECT_EQ(m.ListBox1.Count(), c.entries);
        // The first entry is selected even without a stored position, because the current index is
        // still 0.
        EXPECT_EQ(m.ListBox1.ItemIndex(), c.entries > 0 ? 0 : -1);
        EXPECT_EQ(m.Store.Current(), 0);
    }
}

// These are the defaults that other tests here rely on: add-sub and upcase-directory on, add-MP3
// and random off, rate 128.
TEST_F(StateFileTest, NoStateFileChangesNothing) {
    form.LoadState();
    EXPECT_TRUE(CheckBox5.Checked());
    EXPECT_FALSE(CheckBox10.Checked());
    EXPECT_TRUE(CheckBox6.Checked());
    EXPECT_FALSE(CheckBox9.Checked());
    EXPECT_EQ(Edit2.Text(), "128");
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_EQ(Label1.Text(), "0");
    EXPECT_TRUE(shell.errors.empty());
}

// A directory under the state file's name exists but cannot be read as a file. Unlike a bad
// number, this error leaves LoadState as an exception.
TEST_F(StateFileTest, UnreadableStateFileStopsTheLoadWithTheError) {
    files.AddDirectory(kStateFile);
    SetEntries(Store, {{"a.mp3 [00:01]", "c:\\m\\a.mp3", 0}, {"b.mp3 [00:01]", "c:\\m\\b.mp3", 0}});
    try {
        form.LoadState();
        ADD_FAILURE() << "the load went on";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    // The earlier entries are gone although nothing was read, so the store is cleared before the
    // file is opened. The options are only set at the end and keep their values.
    EXPECT_EQ(Store.Count(), 0);
    EXPECT_TRUE(CheckBox5.Checked());
    EXPECT_EQ(Edit2.Text(), "128");
}

TEST(StateFileSave, FailedSaveKeepsTheOldFileAndTheWindowOpen) {
    // A directory that takes no writes, and a read-only MP3.CFG, which Windows refuses to replace.
    const std::function<void(MemFileSystem&)> lockings[] = {
        [](MemFileSystem& files) { files.SetReadOnlyDirectory("c:\\tarvolin"); },
        [](MemFileSystem& files) { files.AddFile(kStateFile, files.Content(kStateFile).size(), faReadOnly); },
    };
    for (const auto& lock : lockings) {
        MemForm m;
        m.files.AddFileWithContent(kStateFile, "c:\\m\\old.mp3B\r\nABAB12800000\r\n");
        // The lock must follow the writing of the old file, since the second one looks up that
        // file's size to add it again as read-only.
        lock(m.files);
        SetEntries(m.Store, {{"new.mp3 [00:01]", "c:\\m\\new.mp3", 0}});
        try {
            m.form.Button5Click();
            ADD_FAILURE() << "the save went through";
        } catch (const RunError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
        EXPECT_EQ(m.files.Content(kStateFile), "c:\\m\\old.mp3B\r\nABAB12800000\r\n");
        // The close request comes after the save, so a failed save leaves the window open and the
        // list in memory can still be saved.
        EXPECT_EQ(m.shell.closeRequests, 0);
    }
}

// The path comes to 558 characters: 303 for the directory, 1 for the separator and 254 for the
// name. It must pass whole through the search, the save and the load.
TEST_F(StateFileTest, PathsLongerThanTheOldLimitAreKept) {
    const std::string dir = "c:\\" + std::string(300, 'd');
    const std::string file = dir + "\\" + std::string(250, 'f') + ".mp3";
    files.AddFile(file, 16000);
    Edit1.SetText(dir);
    form.Button1Click();
    form.Button5Click();
    // The three extra characters are the mark and the line end, so a path cut short anywhere would
    // fail here.
    EXPECT_EQ(Saved().substr(0, file.size() + 3), file + "B\r\n");
    const auto next = Restarted();
    EXPECT_EQ(next->Store.Count(), 1);
    EXPECT_EQ(next->Store.Path(0), file);
}

TEST_F(StateFileTest, StateFileSitsBesideTheExecutable) {
    files.exePath = "d:\\tools\\player\\tarvolin.exe";
    form.Button5Click();
    EXPECT_EQ(files.Content("d:\\tools\\player\\MP3.CFG"), "ABAB12800000\r\n");
    EXPECT_FALSE(files.Exists(kStateFile));
}

// The small capacity is 24. The file has 26 lines for existing files and one for a missing file,
// so 27 - 24 = 3 are left out. The missing file counts among them because lines past the capacity
// are counted without being looked up.
TEST_F(StateFileTest, MoreLinesThanTheListHoldsFillItAndSayWhatWasLeftOut) {
    std::string bytes;
    std::vector<std::string> paths;
    Store = TrackStore(kSmallCapacity);
    const int lines = kSmallCapacity + 2;
    for (int i = 0; i < lines; ++i) {
        paths.push_back("c:\\m\\d" + std::to_string(i / 100) + "\\f" + std::to_string(i) + ".mp3");
        files.AddFile(paths.back(), 16000);
        bytes += paths.back() + "B\r\n";
    }
    // The options line must still be found behind the lines left out: its rate 64, append flag and
    // position 5 are all checked below.
    bytes += "c:\\m\\gone.mp3B\r\nBABA06400005\r\n";
    WriteStateFile(bytes);
    form.LoadState();
    EXPECT_EQ(Store.Count(), kSmallCapacity);
    EXPECT_EQ(ListBox1.Count(), kSmallCapacity);
    EXPECT_EQ(Store.Path(kSmallCapacity - 1), paths[kSmallCapacity - 1]);
    EXPECT_EQ(ListBox1.Item(kSmallCapacity - 1), "f23.mp3 [00:01]");
    EXPECT_EQ(Edit2.Text(), "64");
    EXPECT_TRUE(CheckBox10.Checked());
    EXPECT_EQ(ListBox1.ItemIndex(), 5);
    EXPECT_EQ(Label1.Text(), "24 [00:00:24]");
    EXPECT_EQ(shell.messages, Rows{"The saved list is longer than the list holds: 3 of its lines were left out. "
                                   "The list shows what fitted."});
    EXPECT_TRUE(shell.errors.empty());
}

// The capacity limits the lines examined, not the files found. Here 23 lines name missing files
// and the 24th names x.mp3, so the list ends with one row, and the 500000 lines after it are left
// out although there would be room. This bounds the look-ups however long the file is.
TEST_F(StateFileTest, NoStateFileCostsMoreLookUpsThanTheListHasRoom) {
    files.AddFile("c:\\m\\x.mp3", 16000);
    std::string bytes;
    Store = TrackStore(kSmallCapacity);
    for (int i = 0; i < kSmallCapacity - 1; ++i) bytes += "c:\\m\\gone" + std::to_string(i) + ".mp3B\r\n";
    bytes += "c:\\m\\x.mp3A\r\n";
    for (int i = 0; i < 500000; ++i) bytes += "c:\\m\\x.mp3B\r\n";
    WriteStateFile(bytes + "BABA06400000\r\n");
    form.LoadState();
    EXPECT_EQ(files.lookupsMade, 1 + kSmallCapacity);  // the state file itself, then one per line
    EXPECT_EQ(ListBox1.Rows(), Rows{"x.mp3 [00:01]  <-"});
    EXPECT_EQ(Edit2.Text(), "64");
    EXPECT_TRUE(CheckBox10.Checked());
    EXPECT_EQ(shell.messages, Rows{"The saved list is longer than the list holds: 500000 of its lines were left "
                                   "out. The list shows what fitted."});
}

// The starting value 77 shows whether the result was written: it must survive each failed look-up.
// Matching ignores case and the mark may be any character, while "B" leaves an empty path and ""
// has not even a mark to drop.
TEST_F(StateFileTest, EstimateSecondsWritesNothingWhenNoFileMatches) {
    files.AddFile("c:\\m\\x.mp3", 32000);
    struct Case {
        const char* line;
        bool found;
        uint64_t seconds;
    };
    for (const Case& c : {Case{"c:\\m\\x.mp3B", true, 2}, Case{"c:\\m\\X.MP3?", true, 2},
                          Case{"c:\\m\\y.mp3B", false, 77}, Case{"B", false, 77}, Case{"", false, 77}}) {
        SCOPED_TRACE(c.line);
        uint64_t seconds = 77;
        EXPECT_EQ(StateLineSeconds(files, c.line, Edit2.Text(), false, seconds), c.found);
        EXPECT_EQ(seconds, c.seconds);
    }
    EXPECT_TRUE(PathExists(files, "c:\\m\\x.mp3"));
    EXPECT_TRUE(PathExists(files, "c:\\m"));
    EXPECT_FALSE(PathExists(files, "c:\\m\\x.mp"));
}

// A NUL, a wildcard or a control character could make the look-up match a file other than the one
// the line spells out. Such a line is dropped without an error, and the valid line after it still
// loads.
TEST_F(StateFileTest, LinesThatCannotNameOneFileAreDroppedLikeMissingFiles) {
    files.AddFile("c:\\m\\x.mp3", 0);
    files.AddFile("c:\\m\\y\x01.mp3", 0);
    const std::string lines[] = {
        std::string("c:\\m\\x.mp3") + '\0' + "tailB",  // the system's look-up stops at the NUL
        "c:\\m\\*B",
        "c:\\m\\?.mp3B",
        "c:\\m\\x.mp?A",
        "c:\\m\\y\x01.mp3B",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        // An enumeration of the path would find something.
        ASSERT_TRUE(files.Enumerate(line.substr(0, line.size() - 1), faAnyFile, [](const FoundItem&) {}));
        MemForm m;
        m.files = files;
        m.files.AddFileWithContent(kStateFile, line + "\r\nc:\\m\\x.mp3A\r\nBBBB12800000\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.ListBox1.Rows(), Rows{"x.mp3 [00:00]  <-"});
        EXPECT_TRUE(m.shell.errors.empty());
        // The save writes only what is in the list, so the dropped line disappears from the file.
        m.form.Button5Click();
        EXPECT_EQ(m.files.Content(kStateFile), "c:\\m\\x.mp3A\r\nBBBB12800000\r\n");
    }
}

// A list at the capacity: every line read back, looked up and written again as it was.
TEST_F(StateFileTest, AMillionEntryListComesBackAndIsSavedByteForByte) {
    // Ten files are enough for a million lines, because several entries may name the same path. A
    // line takes 19 bytes: 16 of path, the mark and the line end.
    for (int d = 0; d < 10; ++d) files.AddFile("c:\\m\\d" + std::to_string(d) + "\\song.mp3", 16000);
    std::string bytes;
    bytes.reserve(size_t(MaxEntries) * 22);
    for (int i = 0; i < MaxEntries; ++i)
        bytes += "c:\\m\\d" + std::to_string(i % 10) + "\\song.mp3" + (i % 3 == 0 ? "A\r\n" : "B\r\n");
    bytes += "ABAB12899999\r\n";
    WriteStateFile(bytes);
    // LoadState may return with work left for LoadTimer, so the timer is fired until it turns
    // itself off. Checking earlier could see an unfinished list.
    form.LoadState();
    while (LoadTimer.Enabled()) events.Fire(control_id::LoadTimer, FormEvent::Timer);
    ASSERT_EQ(Store.Count(), MaxEntries);
    EXPECT_EQ(Store.Current(), 99999);
    EXPECT_EQ(Label1.Text(), "1000000 [277:46:40]");
    form.Button5Click();
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of about 19 MB each.
    EXPECT_TRUE(Saved() == bytes) << "the saved file differs from the one loaded";
}
