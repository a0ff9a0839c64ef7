// "All audio": the search, a drop, a play list and the saves take every format
// the player plays, each timed by its reader whatever "Exact times" says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/audio_builders.h"
#include "tests/support/mem_form.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/search.h"

using namespace audiobytes;

namespace {

using Rows = std::vector<std::string>;

// The form under test over one folder of five files. A search lists them in the order they are
// added here, so moving one of these calls changes the rows the tests expect.
struct AllAudioTest : ::testing::Test, MemForm {
    AllAudioTest() {
        CheckBox5.UserSets(false);
        // 384 frames of 1152 samples at 44100 Hz play 10.03 s. With the header frame the file
        // holds 385 * 208 = 80080 bytes, which at 128 kbit/s (16000 bytes a second) gives 5.005 s.
        // The gap between the two tells which way a time was found.
        files.AddFileWithContent("c:\\music\\song.mp3", mp3bytes::InfoFile(384));  // 10 s read, 5 s estimated
        files.AddFileWithContent("c:\\music\\wave.WAV", WavFile(8000, 3.0, "Wave", "Maker"));
        // Opus positions count 48000 samples a second, and the 312 samples of pre-skip in the
        // header come off the last one: (48000 * 61 + 312 - 312) / 48000 = 61 s, shown as 01:01.
        files.AddFileWithContent("c:\\music\\tune.opus",
                                 OggPage(5, 0, 2, OpusHead(312)) +
                                     OggPage(5, 0, 0, "OpusTags" + VorbisComment("Tune", "")) +
                                     OggPage(5, 48000 * 61 + 312, 4, "a"));
        // An audio extension over content no reader can time: the file is still listed, with
        // 00:00, and brings up the message on untimed files.
        files.AddFileWithContent("c:\\music\\broken.m4a", "not an MP4 file at all");
        files.AddFileWithContent("c:\\music\\notes.txt", "no audio");
    }

    // Both options are set on each call, so a test can search again without a leftover from the
    // call before.
    void Search(bool allAudio, bool exact = false) {
        ExactTimesBox.UserSets(exact);
        AllAudioBox.UserSets(allAudio);
        Edit1.SetText("c:\\music");
        form.Button1Click();
    }
};

}  // namespace

TEST_F(AllAudioTest, OnTheSearchListsEveryFormatByItsReadersTimeAndSaysWhatItCouldNotTime) {
    // Exact times changes the MP3 row alone: 10 + 3 + 61 + 0 = 74 s with it, 5 + 3 + 61 + 0 = 69 s
    // without.
    for (const bool exact : {false, true}) {
        // The shell keeps its messages from round to round, and the check below expects only those
        // of this search.
        shell.messages.clear();
        Search(true, exact);
        EXPECT_EQ(ListBox1.Rows(), (Rows{exact ? "song.mp3 [00:10]" : "song.mp3 [00:05]", "wave.WAV [00:03]",
                                         "tune.opus [01:01]", "broken.m4a [00:00]"}))
            << exact;
        EXPECT_EQ(Label1.Text(), exact ? "4 [00:01:14]" : "4 [00:01:09]");
        EXPECT_EQ(shell.messages, Rows{"1 file could not be timed: it is listed with 00:00."});
    }
}

TEST_F(AllAudioTest, OffTheSearchListsTheMp3FilesAloneAsBefore) {
    Search(false);
    EXPECT_EQ(ListBox1.Rows(), Rows{"song.mp3 [00:05]"});
    // The MP3 time is worked out from the file's size, without opening the file.
    EXPECT_EQ(files.sourcesOpened, 0);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(AllAudioTest, ADropTakesAudioFilesWithTheOptionAndNamesWhatItLeftOut) {
    const struct {
        bool allAudio;
        Rows rows;
        const char* told;
    } cases[] = {
        {true, {"wave.WAV [00:03]", "song.mp3 [00:05]"},
         "1 dropped item was left out: it is neither a folder, an audio file nor a play list."},
        {false, {"song.mp3 [00:05]"},
         "2 dropped items were left out: they are neither folders, MP3 files nor play lists."},
    };
    for (const auto& c : cases) {
        shell.messages.clear();
        AllAudioBox.UserSets(c.allAudio);
        // The rows follow the order of the drop, wave before song, not that of the folder. Each
        // drop replaces the list, or the second round would still show the wave.
        form.OpenPaths({"c:\\music\\wave.WAV", "c:\\music\\song.mp3", "c:\\music\\notes.txt"}, OpenedFrom::Drop);
        EXPECT_EQ(ListBox1.Rows(), c.rows) << c.allAudio;
        EXPECT_EQ(shell.messages, Rows{c.told}) << c.allAudio;
    }
}

TEST_F(AllAudioTest, APlayListLoadsAudioFilesAndCallsTheOthersNotAudio) {
    // Entries are relative to the play list's own folder, so ..\music leads from c:\lists to
    // c:\music.
    files.AddFileWithContent("c:\\lists\\mix.m3u", "..\\music\\tune.opus\r\n..\\music\\notes.txt\r\n"
                                                   "..\\music\\broken.m4a\r\n..\\music\\song.mp3\r\n");
    shell.openAnswer = true;
    shell.openFileName = "c:\\lists\\mix.m3u";
    // With the option only notes.txt is left out; without it tune.opus and broken.m4a join it,
    // which makes three.
    const struct {
        bool allAudio;
        Rows rows;
        const char* told;
    } cases[] = {
        {true, {"tune.opus [01:01]", "broken.m4a [00:00]", "song.mp3 [00:05]"},
         "1 entry of the play list was left out: 1 file that is not audio. "
         "1 file could not be timed: it is listed with 00:00."},
        {false, {"song.mp3 [00:05]"}, "3 entries of the play list were left out: 3 not MP3 files."},
    };
    for (const auto& c : cases) {
        shell.messages.clear();
        AllAudioBox.UserSets(c.allAudio);
        form.Button11Click();
        EXPECT_EQ(ListBox1.Rows(), c.rows) << c.allAudio;
        EXPECT_EQ(shell.messages, Rows{c.told}) << c.allAudio;
    }
}

// The saves title every format by its tags; MP3 files as before, by Exact times.
TEST_F(AllAudioTest, SavedPlayListsTitleEachFormatByItsTags) {
    Search(true);
    shell.saveAnswer = true;
    shell.saveFileName = "c:\\music\\list.m3u";
    form.Button10Click();
    // The title is "artist - title" from the tags, the title alone when the artist is empty
    // (tune.opus), and the file name when there are no tags. The paths are bare names because the
    // list is saved beside its files.
    EXPECT_EQ(files.Content("c:\\music\\list.m3u"),
              "#EXTM3U\r\n#EXTINF:5,song.mp3\r\nsong.mp3\r\n#EXTINF:3,Maker - Wave\r\nwave.WAV\r\n"
              "#EXTINF:61,Tune\r\ntune.opus\r\n#EXTINF:0,broken.m4a\r\nbroken.m4a\r\n");
    // The extension of the chosen name is all that changes between the two saves, and it decides
    // the format written.
    shell.saveFileName = "c:\\music\\list.pls";
    form.Button10Click();
    EXPECT_EQ(files.Content("c:\\music\\list.pls"),
              "[playlist]\r\nFile1=song.mp3\r\nTitle1=song.mp3\r\nLength1=5\r\nFile2=wave.WAV\r\nTitle2=Maker - Wave\r\n"
              "Length2=3\r\nFile3=tune.opus\r\nTitle3=Tune\r\nLength3=61\r\nFile4=broken.m4a\r\nTitle4=broken.m4a\r\n"
              "Length4=0\r\nNumberOfEntries=4\r\nVersion=2\r\n");
}

TEST_F(AllAudioTest, TheListComesBackAfterARestartWithTheReadersTimes) {
    Search(true);
    const Rows searched = ListBox1.Rows();
    // Exit comes first. The new form gets only copies of the files and settings, so the check box,
    // the rows and the total must come back from what was stored there.
    form.Button5Click();
    const auto next = Restarted();
    EXPECT_TRUE(next->AllAudioBox.Checked());
    EXPECT_EQ(next->ListBox1.Rows(), searched);
    EXPECT_EQ(next->Label1.Text(), "4 [00:01:09]");
}

TEST(AllAudioMessages, TheFilesThatCouldNotBeTimedInTheSingularForOne) {
    // A count of 0 gives an empty text, so a search that timed everything adds nothing to its
    // message.
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, "1 file could not be timed: it is listed with 00:00."},
        {3, "3 files could not be timed: they are listed with 00:00."},
    };
    for (const auto& [untimed, text] : cases) EXPECT_EQ(UntimedMessage(untimed), text) << untimed;
    // Three causes in one outcome: the message puts the full list first, then the names with
    // control characters, then the untimed files. Each count picks its own singular or plural,
    // here 4, 1 and 2.
    SearchOutcome outcome;
    outcome.controlNames = 1;
    outcome.untimed = 2;
    outcome.filesLeftOut = 4;
    EXPECT_EQ(LeftOutMessage(outcome, true), "The list is full: 4 audio files were left out. The list shows what "
                                             "fitted. 1 file was left out: its name holds control characters. "
                                             "2 files could not be timed: they are listed with 00:00.");
}
