/*
 * Tests the directory search, mostly by typing a start path into the form and clicking its button,
 * then reading the rows, labels, store and messages. The files live in memory, and their sizes set
 * the durations, 16000 bytes being one second unless a test changes the rate. Some tests call the
 * search or its message function directly, where they need a small queue or made-up counts. The
 * last ones let a fake clock advance, so that the window is kept answering during the search and
 * Esc can stop it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/support/entry_rows.h"
#include "tracklist/search.h"

namespace {

// Options keep their state between searches within one test, so a checkbox set before one call
// also shapes the later ones.
struct SearchTest : ::testing::Test, MemForm {
    void Search(const std::string& start) {
        Edit1.SetText(start);
        form.Button1Click();
    }
};

}  // namespace

// An empty list has -1 as its current entry and an empty current path, so code that uses the
// current entry has to allow for both.
TEST_F(SearchTest, EmptyDirectoryGivesAnEmptyListAndNoCurrentEntry) {
    files.AddDirectory("c:\\empty");
    Search("c:\\empty");
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_EQ(Label1.Text(), "0 [00:00:00]");
    EXPECT_EQ(Label4.Text(), "0");
    EXPECT_EQ(Store.Current(), -1);
    EXPECT_EQ(Store.CurrentPath(), "");
    EXPECT_FALSE(Button3.Enabled());
    EXPECT_FALSE(Button4.Enabled());
}

// c.mp3 comes last although its folder lies in a, because b is searched before the folders found
// inside a. Label4 counts a, b and c, leaving out the start.
TEST_F(SearchTest, WalksBreadthFirstAndCountsSubdirectories) {
    files.AddFile("c:\\s\\s.mp3", 16000);
    files.AddFile("c:\\s\\a\\a.mp3", 16000);
    files.AddFile("c:\\s\\b\\b.mp3", 16000);
    files.AddFile("c:\\s\\a\\c\\c.mp3", 16000);
    CheckBox5.UserSets(false);
    Search("c:\\s");
    EXPECT_EQ(ListBox1.Rows(),
              (std::vector<std::string>{"s.mp3 [00:01]", "a.mp3 [00:01]", "b.mp3 [00:01]", "c.mp3 [00:01]"}));
    EXPECT_EQ(Store.Path(3), "c:\\s\\a\\c\\c.mp3");
    EXPECT_EQ(Label4.Text(), "3");
    EXPECT_EQ(Label1.Text(), "4 [00:00:04]");
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_EQ(Store.Current(), 0);
    EXPECT_EQ(Store.CurrentPath(), "c:\\s\\s.mp3");
    EXPECT_TRUE(Button3.Enabled());
    EXPECT_TRUE(Button4.Enabled());
}

// The test is on the last three letters, in any case and without asking for a dot, so MP3 and xmp3
// are taken. The directory old.mp3 is not listed itself but is searched, and the volume label is
// skipped although its name ends in MP3. Hidden, system and read-only files are listed like
// others.
TEST_F(SearchTest, TakesOnlyMp3NamesAndSkipsVolumeLabels) {
    for (const char* name : {"a.mp3", "B.Mp3", "MP3", "xmp3", "a.mp3.bak", "a.mp", "mp", "a.m3u"})
        files.AddFile(std::string("c:\\n\\") + name, 0);
    files.AddFile("c:\\n\\hidden.mp3", 0, faHidden | faSysFile | faReadOnly);
    files.AddDirectory("c:\\n\\old.mp3");
    files.AddFile("c:\\n\\old.mp3\\inner.mp3", 0);
    files.AddItem("c:\\n", {"LABELMP3", faVolumeID, 0});
    CheckBox5.UserSets(false);
    Search("c:\\n");
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"a.mp3 [00:00]", "B.Mp3 [00:00]", "MP3 [00:00]",
                                                         "xmp3 [00:00]", "hidden.mp3 [00:00]", "inner.mp3 [00:00]"}));
    EXPECT_EQ(Label4.Text(), "1");
}

// 4000000 bytes at 16000 per second are 250 s, shown as 04:10. Upper case applies to the folder in
// the row alone, so it changes nothing when the folder is not shown. The path keeps its own
// letters in all four cases, since it is what later opens the file.
TEST_F(SearchTest, AddSubAndUpcaseDirShapeTheEntryButNeverThePath) {
    files.AddFile("c:\\music\\song.mp3", 4000000);
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, true, "C:\\MUSIC\\song.mp3 [04:10]"},
        {false, true, "song.mp3 [04:10]"},
        {true, false, "c:\\music\\song.mp3 [04:10]"},
        {false, false, "song.mp3 [04:10]"},
    };
    for (const auto& [addSub, upcase, entry] : cases) {
        CheckBox5.UserSets(addSub);
        CheckBox6.UserSets(upcase);
        Search("c:\\music");
        EXPECT_EQ(Store.Text(0), entry);
        EXPECT_EQ(ListBox1.Item(0), entry);
        EXPECT_EQ(Store.Path(0), "c:\\music\\song.mp3");
    }
}

// A path with a backslash at its end must not get a second one, and a drive root already has one.
TEST_F(SearchTest, TrailingBackslashAndDriveRoot) {
    files.AddFile("c:\\m\\x.mp3", 0);
    files.AddFile("d:\\r.mp3", 0);
    Search("c:\\m");
    const auto without = ListBox1.Rows();
    Search("c:\\m\\");
    EXPECT_EQ(ListBox1.Rows(), without);
    EXPECT_EQ(without, std::vector<std::string>{"C:\\M\\x.mp3 [00:00]"});
    Search("d:\\");
    EXPECT_EQ(ListBox1.Rows(), std::vector<std::string>{"D:\\r.mp3 [00:00]"});
}

// At 16000 bytes per second the files last 0.5 s and 1.5 s and show 0 and 2, so halves go to the
// even number, not up. At 14000 they last about 0.57 s and 1.71 s, which round to 1 and 2.
TEST_F(SearchTest, RoundsEachFileAndAddsTheRoundedValues) {
    files.AddFile("c:\\r\\half.mp3", 8000);
    files.AddFile("c:\\r\\oneandhalf.mp3", 24000);
    CheckBox5.UserSets(false);
    Search("c:\\r");
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"half.mp3 [00:00]", "oneandhalf.mp3 [00:02]"}));
    EXPECT_EQ(Store.TotalSeconds(), 2u);
    Edit2.Type("64");  // 14000 bytes per second
    Search("c:\\r");
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"half.mp3 [00:01]", "oneandhalf.mp3 [00:02]"}));
}

// The first search gives four entries, three of 10 s and one of 0 s. The appended ones take the
// slots from 4 on, and adding an entry does not reset the mark of its slot.
TEST_F(SearchTest, NewListClearsMarksAndAppendKeepsThem) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) files.AddFile(std::string("c:\\l\\") + name, 160000);
    files.AddFile("c:\\l\\sub\\d.mp3", 0);
    Search("c:\\l");
    EXPECT_EQ(Label1.Text(), "4 [00:00:30]");
    Store.Mark(1);
    // Slot 5 is still free here. The search of sub fills slot 4, and the one after it fills 5 to
    // 8, which is when this mark gains an entry.
    MarkSlot(Store, 5);  // a mark left in a slot past the end
    CheckBox10.UserSets(true);
    Search("c:\\l\\sub");
    EXPECT_EQ(Store.Count(), 5);
    EXPECT_EQ(Store.Played(1), 1);
    EXPECT_EQ(Label1.Text(), "5 [00:00:30]");
    EXPECT_EQ(Label4.Text(), "0");
    Search("c:\\l");
    EXPECT_EQ(Store.Count(), 9);
    EXPECT_EQ(Store.Played(5), 1);  // the appended entry took over the slot's mark
    EXPECT_EQ(Label1.Text(), "9 [00:01:00]");
    EXPECT_EQ(Store.Current(), 0);
    CheckBox10.UserSets(false);
    Search("c:\\l");
    EXPECT_EQ(Store.Count(), 4);
    EXPECT_EQ(Store.Played(1), 0);
    // The new list has four entries, so slot 5 is past its end again: a new list clears the marks
    // of unused slots too.
    EXPECT_EQ(Store.Played(5), 0);
}

// An empty field must not turn into a search of the root, which is why root.mp3 exists and the
// number of directory reads has to stay 0.
TEST_F(SearchTest, EmptyPathFieldSearchesNothing) {
    files.AddFile("c:\\root.mp3", 0);
    Search("");
    EXPECT_EQ(files.enumerationsStarted, 0);
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_EQ(Label1.Text(), "0 [00:00:00]");
    EXPECT_EQ(Label4.Text(), "0");
}

TEST_F(SearchTest, MissingDirectoryContributesNothing) {
    Search("c:\\nowhere");
    EXPECT_EQ(ListBox1.Count(), 0);
    EXPECT_TRUE(shell.errors.empty());
}

// The message depends on a file being left out, not on the list being full, so filling the last
// slot stays silent.
TEST_F(SearchTest, ExactlyFullListNeedsNoMessage) {
    Store = TrackStore(kSmallCapacity);
    for (int i = 0; i < kSmallCapacity; ++i) files.AddFile("c:\\big\\f" + std::to_string(i) + ".mp3", 0);
    Search("c:\\big");
    EXPECT_EQ(Store.Count(), kSmallCapacity);
    EXPECT_TRUE(shell.messages.empty());
}

// The first search leaves one slot free and says nothing. Of the three files appended after it g1
// fits, so the message counts 2, and the total must not include the seconds of files left out.
TEST_F(SearchTest, StopsAddingAtCapacityAndTellsTheUser) {
    Store = TrackStore(kSmallCapacity);
    for (int i = 0; i < kSmallCapacity - 1; ++i) files.AddFile("c:\\big\\f" + std::to_string(i) + ".mp3", 16000);
    files.AddFile("c:\\more\\g1.mp3", 16000);
    files.AddFile("c:\\more\\g2.mp3", 16000);
    files.AddFile("c:\\more\\g3.mp3", 16000);
    Search("c:\\big");
    CheckBox10.UserSets(true);
    Search("c:\\more");
    EXPECT_EQ(Store.Count(), kSmallCapacity);
    EXPECT_EQ(ListBox1.Count(), kSmallCapacity);
    EXPECT_EQ(Store.Path(kSmallCapacity - 1), "c:\\more\\g1.mp3");
    EXPECT_EQ(Store.TotalSeconds(), static_cast<uint64_t>(kSmallCapacity));
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "The list is full: 2 MP3 files were left out. The list shows what fitted.");
}

// The folders waiting to be searched are bounded by the bytes of their paths, and
// a folder searched leaves the queue: a tree wider than the bound loses what did not
// fit, one as deep as wide but never as wide as the bound loses nothing.
TEST(SearchQueueTest, FoldersPastTheQueuesBytesAreCountedAndSearchedOnesLeaveIt) {
    // In the first row the eight paths have 7 bytes each and the bound is 21, so three fit and
    // five are lost. In the second the bound is 6 * 9 = 54 bytes: the six folders take 42, and
    // each one searched gives back 7 bytes before its 9-byte subfolder is added. The queue thus
    // grows to 54 at most, whereas keeping searched folders would need 42 + 54.
    const struct {
        const char* tree;
        const char* below;  // the folder each file lies in, below c:\t\dN
        size_t room;        // the queue's bound, in paths as long as the deepest folder's
        int searched, found, leftOut;
    } cases[] = {
        {"eight folders, room for three", "", 3, 3, 3, 5},
        {"six folders of one more each, room for six", "\\e", 6, 12, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        MemFileSystem files;
        // Gives 5 + 3 = 8 folders for the first row and 0 + 6 = 6 for the second.
        const int folders = c.leftOut + (c.below[0] ? 6 : 3);
        for (int i = 0; i < folders; ++i)
            files.AddFile("c:\\t\\d" + std::to_string(i) + c.below + "\\f.mp3", 0);
        TrackStore store;
        SearchOptions options;
        options.path = "c:\\t";
        // The bound is measured with a real path of the deepest level, so it follows if the names
        // in the tree are changed.
        options.mostQueuedBytes = c.room * (std::string("c:\\t\\d0") + c.below).size();
        const SearchOutcome outcome = SearchAudioFiles(store, files, options, nullptr);
        EXPECT_EQ(outcome.DirHead, c.searched);
        EXPECT_EQ(store.Count(), c.found);
        EXPECT_EQ(outcome.dirsLeftOut, c.leftOut);
        if (c.leftOut > 0)
            EXPECT_EQ(LeftOutMessage(outcome),
                      "Too many directories: 5 directories were not searched. The list shows what fitted.");
    }
}

// ok.mp3 is the one file listed, so a control character in a folder's name keeps inner.mp3 out as
// well. Seven of the files have such a character somewhere in their path, yet the message counts
// six.
TEST_F(SearchTest, NamesWithControlCharactersAreLeftOutAndCounted) {
    for (const char* name : {"ctrlz\x1a.mp3", "cr\r.mp3", "lf\n.mp3", "one\x01.mp3", "unit\x1f.mp3", "ok.mp3"})
        files.AddFile(std::string("c:\\c\\") + name, 0);
    files.AddFile("c:\\c\\tab\t\\inner.mp3", 0);
    files.AddFile("c:\\c\\note\x02.txt", 0);
    CheckBox5.UserSets(false);
    Search("c:\\c");
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"ok.mp3 [00:00]"}));
    EXPECT_EQ(Label1.Text(), "1 [00:00:00]");
    EXPECT_EQ(shell.messages, (std::vector<std::string>{"6 files were left out: their names hold control characters."}));
}

// The parts come in a fixed order, whatever caused them: full list, directories without room,
// control characters, invalid Unicode, then paths too long, with files before directories in the
// last two. Parts with a count of 0 vanish, so an outcome without losses gives an empty text,
// which the last row contrasts by filling nearly all of them.
TEST(LeftOutMessage, SaysWhatWasLeftOutAndWhy) {
    struct Case {
        SearchOutcome outcome;
        const char* text;
    };
    // The later counts default to 0, so a row spells out the counts only as far as the last one it
    // needs.
    const auto outcome = [](int files, int dirs, int controls, int unicodeFiles = 0, int unicodeDirs = 0,
                            int longFiles = 0, int longDirs = 0) {
        SearchOutcome o;
        o.filesLeftOut = files;
        o.dirsLeftOut = dirs;
        o.controlNames = controls;
        o.unicodeFiles = unicodeFiles;
        o.unicodeDirs = unicodeDirs;
        o.longFiles = longFiles;
        o.longDirs = longDirs;
        return o;
    };
    const Case cases[] = {
        {outcome(0, 0, 0), ""},
        {outcome(0, 0, 1), "1 file was left out: its name holds control characters."},
        {outcome(0, 0, 2), "2 files were left out: their names hold control characters."},
        {outcome(3, 0, 0), "The list is full: 3 MP3 files were left out. The list shows what fitted."},
        {outcome(0, 4, 2),
         "Too many directories: 4 directories were not searched. The list shows what fitted. "
         "2 files were left out: their names hold control characters."},
        {outcome(0, 0, 0, 1), "1 file was left out: its name is not valid Unicode."},
        {outcome(0, 0, 0, 0, 3), "3 directories were not searched: their names are not valid Unicode."},
        {outcome(0, 0, 0, 0, 0, 2, 1),
         "2 files were left out: their paths are too long. 1 directory was not searched: its path is too long."},
        {outcome(1, 0, 1, 1, 1, 1, 2),
         "The list is full: 1 MP3 files were left out. The list shows what fitted. "
         "1 file was left out: its name holds control characters. "
         "1 file was left out: its name is not valid Unicode. "
         "1 directory was not searched: its name is not valid Unicode. "
         "1 file was left out: its path is too long. 2 directories were not searched: their paths are too long."},
    };
    for (const Case& c : cases) EXPECT_EQ(LeftOutMessage(c.outcome), c.text);
}

// Valid UTF-8 is listed byte for byte, in file names and folder names alike, and .MP3 is
// recognised after an accented letter. x.mp3 comes last because its folder is searched after the
// start.
TEST_F(SearchTest, NamesInEveryScriptAreListedByTheirRealNamesAndOnlyNamesWithoutUtf8AreLeftOut) {
    const std::string japanese = "\xe6\x97\xa5\xe6\x9c\xac";  // two characters, six bytes
    files.AddFile("c:\\u\\" + japanese + "\\x.mp3", 16000);
    files.AddFile("c:\\u\\" + japanese + ".mp3", 32000);
    files.AddFile("c:\\u\\caf\xc3\xa9.MP3", 16000);
    // What the system reports for names holding an unpaired surrogate.
    files.AddItem("c:\\u", {"\xef\xbf\xbd.mp3", faArchive, 16000, true});
    // A text file with a bad name would not have been listed anyway, so it is not counted: the
    // message speaks of 1 file. The directory below is counted apart and is not in Label4.
    files.AddItem("c:\\u", {"\xef\xbf\xbd.txt", faArchive, 16000, true});
    files.AddItem("c:\\u", {"\xef\xbf\xbd", faDirectory, 0, true});
    CheckBox5.UserSets(false);
    Search("c:\\u");
    EXPECT_EQ(ListBox1.Rows(),
              (std::vector<std::string>{japanese + ".mp3 [00:02]", "caf\xc3\xa9.MP3 [00:01]", "x.mp3 [00:01]"}));
    EXPECT_EQ(Store.Path(2), "c:\\u\\" + japanese + "\\x.mp3");
    EXPECT_EQ(Label4.Text(), "1");
    EXPECT_EQ(shell.messages, std::vector<std::string>{"1 file was left out: its name is not valid Unicode. "
                                                       "1 directory was not searched: its name is not valid Unicode."});
}

// Each limit is tried at the last length that fits and one past it. The file f makes a path of
// exactly kMaxPathLength and is listed, while g is one longer and is left out.
TEST_F(SearchTest, PathsLongerThanTheSystemTakesAreLeftOutAndCounted) {
    const std::string dir = "c:\\" + std::string(kMaxPathLength - 300, 'd') + "\\";
    const size_t room = kMaxPathLength - dir.size();  // for a name in dir
    // A directory needs four characters more than its own path to be listed. h just fits and is
    // searched, but a.mp3 inside it ends 2 past the limit, which makes it the second file left
    // out. i is one too long to be searched at all.
    const size_t listingRoom = room - 4;             // for a directory's name, with "\*.*" after it
    files.AddFile(dir + std::string(room - 4, 'f') + ".mp3", 0);
    files.AddFile(dir + std::string(room - 3, 'g') + ".mp3", 0);
    files.AddDirectory(dir + std::string(listingRoom, 'h'));
    files.AddFile(dir + std::string(listingRoom, 'h') + "\\a.mp3", 0);
    files.AddDirectory(dir + std::string(listingRoom + 1, 'i'));
    CheckBox5.UserSets(false);
    Search(dir);
    EXPECT_EQ(ListBox1.Rows(), std::vector<std::string>{std::string(room - 4, 'f') + ".mp3 [00:00]"});
    EXPECT_EQ(Label4.Text(), "1");
    EXPECT_EQ(shell.messages, std::vector<std::string>{"2 files were left out: their paths are too long. "
                                                       "1 directory was not searched: its path is too long."});
}

namespace {

// 30 directories of two one-second files under c:\w, the clock moving on
// 10 ms at each read: the window is kept answering every fourth directory.
struct LongSearchTest : SearchTest {
    std::vector<std::pair<std::string, std::string>> shown;  // Label1 and Label4 at each pump

    // The numbers start at 100 so that all names have the same length, d100 to d129. The pump's
    // callback reads the labels at the moment the window would repaint, since after the search
    // only the final values remain.
    LongSearchTest() {
        for (int d = 0; d < 30; ++d) {
            const std::string dir = "c:\\w\\d" + std::to_string(100 + d) + "\\";
            files.AddFile(dir + "x.mp3", 16000);
            files.AddFile(dir + "y.mp3", 16000);
        }
        CheckBox5.UserSets(false);
        clock.step = 10;
        pump.onPump = [this] { shown.emplace_back(Label1.Text(), Label4.Text()); };
    }
};

}  // namespace

// The pump runs after 3 directories and then after every fourth, at 3, 7, 11, 15, 19, 23 and 27,
// hence seven calls. With two files of one second each, 27 directories give 54 entries. The final
// labels must come from the end of the search, as no pump follows the last three directories.
TEST_F(LongSearchTest, TheLabelsShowTheCountsGrowingWhileTheWindowIsKeptAnswering) {
    Search("c:\\w");
    EXPECT_EQ(pump.calls, 7);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"6 [00:00:06]", "3"}));
    EXPECT_EQ(shown[6], (std::pair<std::string, std::string>{"54 [00:00:54]", "27"}));
    EXPECT_EQ(Label1.Text(), "60 [00:01:00]");
    EXPECT_EQ(Label4.Text(), "30");
    EXPECT_EQ(ListBox1.Count(), 60);
}

// The second pump comes after seven directories, so 14 files are kept, the last being y.mp3 of
// d106. A stopped search still ends like a full one: the first row is selected and the button
// enabled. No message appears, as a stop does not count as files left out.
TEST_F(LongSearchTest, EscStopsTheSearchAndWhatWasFoundStaysListed) {
    pump.escAt = 2;
    Search("c:\\w");
    EXPECT_EQ(pump.calls, 2);
    EXPECT_EQ(Label1.Text(), "14 [00:00:14]");
    EXPECT_EQ(Label4.Text(), "7 (stopped)");
    ASSERT_EQ(ListBox1.Count(), 14);
    EXPECT_EQ(ListBox1.Item(13), "y.mp3 [00:01]");
    EXPECT_EQ(Store.Path(13), "c:\\w\\d106\\y.mp3");
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_TRUE(Button3.Enabled());
    EXPECT_TRUE(shell.messages.empty());
}
