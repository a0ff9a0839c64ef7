// "Look for them…" after Load M3U: which found file stands for a missing
// entry, and the list repaired in its order.
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"
#include "tracklist/playlist/moved_files.h"

namespace {

using Paths = std::vector<std::string>;

}  // namespace

// Folders are compared from the file name upwards, ignoring case and the drive. For Jazz\Live the
// three candidates match 1, 2 and 1 folders, so index 1 wins. Lengths count only among equals and
// may differ by 1 s: against 61, of 58, 62 and 64 only 62 fits. With 61 and 60 both fit, and the
// exact one is not preferred.
TEST(BestCandidate, MostTrailingFoldersThenTheLengthAndNoGuessAtATie) {
    const struct {
        const char* what;
        // The path as the play list has it, then its length in seconds, with -1 for unknown.
        MissingEntry entry;
        std::vector<Candidate> candidates;
        // An index into candidates, -1 when there are none, or kAmbiguous when several remain
        // equal.
        int best;
    } cases[] = {
        {"none", {"c:\\m\\a.mp3", 5, 0}, {}, -1},
        {"the only one, whatever its folders and length", {"c:\\m\\a.mp3", 5, 0}, {{"e:\\x\\A.MP3", 300}}, 0},
        {"the folders decide", {"c:\\old\\Jazz\\Live\\a.mp3", -1, 0},
         {{"e:\\new\\rock\\live\\a.mp3", 5}, {"e:\\new\\jazz\\live\\a.mp3", 5}, {"e:\\live\\a.mp3", 5}}, 1},
        {"a renamed drive", {"d:\\music\\a.mp3", -1, 0}, {{"e:\\music\\a.mp3", 5}, {"e:\\other\\a.mp3", 5}}, 0},
        {"the length decides among equals", {"c:\\old\\a.mp3", 61, 0},
         {{"e:\\x\\a.mp3", 58}, {"e:\\y\\a.mp3", 62}, {"e:\\z\\a.mp3", 64}}, 1},
        {"a length 1 s short counts too", {"c:\\old\\a.mp3", 61, 0}, {{"e:\\x\\a.mp3", 58}, {"e:\\y\\a.mp3", 60}}, 1},
        {"more folders beat the length", {"c:\\old\\rock\\a.mp3", 61, 0},
         {{"e:\\x\\a.mp3", 61}, {"e:\\rock\\a.mp3", 10}}, 1},
        {"two of the same length", {"c:\\old\\a.mp3", 61, 0}, {{"e:\\x\\a.mp3", 61}, {"e:\\y\\a.mp3", 60}}, kAmbiguous},
        {"none within 1 s", {"c:\\old\\a.mp3", 61, 0}, {{"e:\\x\\a.mp3", 50}, {"e:\\y\\a.mp3", 70}}, kAmbiguous},
        {"no length to go by", {"c:\\old\\a.mp3", -1, 0}, {{"e:\\x\\a.mp3", 61}, {"e:\\y\\a.mp3", 70}}, kAmbiguous},
    };
    for (const auto& c : cases) EXPECT_EQ(BestCandidate(c.entry, c.candidates), c.best) << c.what;
}

namespace {

// A play list whose files moved from c:\old (and a phone's folder) to e:\archive, and one that stayed.
struct MovedFilesTest : ::testing::Test, MemForm {
    MovedFilesTest() {
        // The list names this file without a folder, so it is found next to the play list.
        files.AddFile("c:\\lists\\here.mp3", 16000);
        files.AddFile("E:\\Archive\\Music\\Rock\\A.MP3", 16000);  // moved folder on a renamed drive
        files.AddFile("e:\\archive\\jazz\\b.mp3", 16000);          // two, told apart by the folder
        files.AddFile("e:\\archive\\other\\b.mp3", 16000);
        files.AddFile("e:\\archive\\x\\c.mp3", 80000);             // two, told apart by the length
        // 16000 bytes make one second here, so this file lasts 2 s, as the #EXTINF line of c.mp3
        // says, and the one in x lasts 5 s.
        files.AddFile("e:\\archive\\y\\c.mp3", 32000);
        files.AddFile("e:\\archive\\p\\d.mp3", 16000);             // two that nothing tells apart
        files.AddFile("e:\\archive\\q\\d.mp3", 16000);
        files.AddFile("e:\\archive\\music\\rock\\e.mp3", 48000);   // named as the phone names it
        // Seven entries, of which only here.mp3 is found at once. Of the six others, five have
        // paths of this system and one is a phone's path, which gives the 5 and 1 in the question.
        // A search finds a, b, c and e; d stays undecided and gone.mp3 is nowhere.
        files.AddFileWithContent("c:\\lists\\mix.m3u",
                                 "#EXTM3U\r\n#EXTINF:1,a\r\nd:\\music\\rock\\a.mp3\r\nhere.mp3\r\n"
                                 "c:\\old\\jazz\\b.mp3\r\n#EXTINF:2,c\r\n..\\old\\c.mp3\r\n#EXTINF:1,d\r\nc:\\old\\d.mp3\r\n"
                                 "/storage/emulated/0/Music/rock/e.mp3\r\nc:\\old\\gone.mp3\r\n");
        CheckBox5.UserSets(true);
        CheckBox6.UserSets(false);
        shell.openAnswer = true;
        shell.openFileName = "c:\\lists\\mix.m3u";
    }
};

}  // namespace

TEST_F(MovedFilesTest, LookingInAFolderPutsTheFoundFilesInTheirPlacesAndSaysHowManyOfHowMany) {
    // The answers are set beforehand because one Button11Click loads the list, asks, opens the
    // picker and searches.
    shell.twoWaysAnswer = true;
    shell.folderAnswer = true;
    shell.folderName = "e:\\archive";
    form.Button11Click();
    ASSERT_EQ(shell.twoWays.size(), 1u);
    EXPECT_EQ(shell.twoWays[0].message,
              "6 entries of the play list were left out: 5 not found, 1 path of another device.");
    EXPECT_EQ(shell.offeredFolders, Paths{"c:\\lists\\"});
    // The folder as the picker gave it, the rest as the file system spells it.
    EXPECT_EQ(PathsOf(Store), (Paths{"e:\\archive\\Music\\Rock\\A.MP3", "c:\\lists\\here.mp3",
                                          "e:\\archive\\jazz\\b.mp3", "e:\\archive\\y\\c.mp3",
                                          "e:\\archive\\Music\\Rock\\e.mp3"}));
    EXPECT_EQ(ListBox1.Rows(), (Paths{"e:\\archive\\Music\\Rock\\A.MP3 [00:01]", "c:\\lists\\here.mp3 [00:01]",
                                      "e:\\archive\\jazz\\b.mp3 [00:01]", "e:\\archive\\y\\c.mp3 [00:02]",
                                      "e:\\archive\\Music\\Rock\\e.mp3 [00:03]"}));
    for (int i = 0; i < Store.Count(); ++i) EXPECT_FALSE(Store.Played(i)) << i;
    // The lengths 1, 1, 1, 2 and 3 add up to 8 seconds.
    EXPECT_EQ(Label1.Text(), "5 [00:00:08]");
    // The current entry is the first of the repaired list, not the one file that had been there
    // after loading.
    EXPECT_EQ(Store.CurrentPath(), "e:\\archive\\Music\\Rock\\A.MP3");
    EXPECT_EQ(shell.messages, Paths{"4 of 6 found in e:\\archive. 1 was found in several places that nothing tells "
                                    "apart, and was left out."});
}

TEST_F(MovedFilesTest, ClosingTheBoxOrThePickerLeavesTheListAsLoaded) {
    // The order matters: offered folders pile up in the shell over both passes, so the pass
    // without a search has to come first to see 0. In the second pass the picker is opened and
    // gives no folder.
    for (const bool look : {false, true}) {
        shell.twoWaysAnswer = look;
        form.Button11Click();
        EXPECT_EQ(PathsOf(Store), Paths{"c:\\lists\\here.mp3"});
        EXPECT_EQ(shell.offeredFolders.size(), look ? 1u : 0u);
        EXPECT_TRUE(shell.messages.empty());
    }
}

TEST_F(MovedFilesTest, EscStopsTheSearchWithWhatItFoundSoFar) {
    // With this box checked, loading adds to the list instead of replacing it, so the entry put in
    // below has to keep its place at the front.
    CheckBox10.UserSets(true);
    Store.Add("c:\\first.mp3", "first", 1);
    shell.twoWaysAnswer = true;
    shell.folderAnswer = true;
    shell.folderName = "e:\\archive";
    // Esc comes early enough that none of the six has been found yet, and the count is still
    // reported.
    pump.escAt = 1;
    clock.step = 100;
    form.Button11Click();
    EXPECT_EQ(Store.Path(0), "c:\\first.mp3") << "the load added to the list";
    EXPECT_EQ(shell.messages, Paths{"0 of 6 found in e:\\archive. The search was stopped."});
}
