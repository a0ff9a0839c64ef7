/*
 * Checks the durations shown with Exact times on, read from the audio frames, against those
 * estimated from file size with it off. A set of small generated files with known lengths is
 * searched, loaded from a play list, saved and carried over a restart, and the rows are compared
 * with text built from the same table. File access is counted as well, since the exact reader must
 * open each file once and read little of it, and the estimate must open none. Files that cannot be
 * opened fall back to the estimate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/mem_form.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"

using namespace mp3bytes;

namespace {

using Rows = std::vector<std::string>;

// A file system whose files are all found and none opens, as with files another program holds locked.
class LockedFiles : public MemFileSystem {
public:
    // A null source is how a failed open is reported; finding the files and their sizes still
    // works through the base class, which the estimate needs.
    std::unique_ptr<ByteSource> OpenSource(const std::string&) override { return nullptr; }
};

// One file of the music folder: its bytes, or its size alone (zeros), and what the list shows for it.
struct MusicFile {
    const char* name;
    // Empty means that the file has no content to parse; AddMusic and SizeOf then use zeros as its
    // size.
    std::string bytes;
    uint64_t zeros;      // the size of a file added without content
    // Rounded as RoundedSeconds does it. The five values add up to 2 + 4 + 10 + 5 + 3 = 24, the
    // total in the summary label.
    uint64_t exact;      // seconds with Exact times
};

// Durations from their frame counts: 2.5 s and 3.5 s are exact halves, rounded to the even neighbour.
const MusicFile kMusic[] = {
    {"half_down.mp3", InfoFile(96, 342), 0, 2},   // (96 * 1152 - 342) / 44100 = 2.5
    {"half_up.mp3", InfoFile(134, 18), 0, 4},     // (134 * 1152 - 18) / 44100 = 3.5
    {"ten.mp3", InfoFile(384), 0, 10},            // 442368 / 44100 = 10.03
    {"plain.mp3", Frames(kMpeg1L3At64, kLength64, 200), 0, 5},  // 41600 bytes at 64 kbit/s: 5.2
    {"silent.mp3", "", 48000, 3},                 // no frame: the estimate, 48000 / 16000
};

// The size must match what AddMusic stored, because the expected estimates are computed from it.
uint64_t SizeOf(const MusicFile& f) { return f.bytes.empty() ? f.zeros : f.bytes.size(); }

void AddMusic(MemFileSystem& files) {
    for (const MusicFile& f : kMusic) {
        const std::string path = std::string("c:\\music\\") + f.name;
        if (f.bytes.empty())
            files.AddFile(path, f.zeros);
        else
            files.AddFileWithContent(path, f.bytes);
    }
}

// Builds the row as the list shows it, with the folder in capitals and the file name unchanged.
// Minutes and seconds are padded to two digits, so 125 seconds give [02:05]; there is no hours
// field, and minutes simply grow.
std::string Row(const MusicFile& f, uint64_t seconds) {
    return std::string("C:\\MUSIC\\") + f.name + " [" + (seconds / 60 < 10 ? "0" : "") + std::to_string(seconds / 60) +
           ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60) + "]";
}

struct ExactTimesTest : ::testing::Test, MemForm {
    // Runs after the MemForm base is built, so files already exists, and before any test body
    // searches.
    ExactTimesTest() { AddMusic(files); }

    void Search(bool exact) {
        // The option is set before the search starts, because the search decides by it whether to
        // open the files.
        ExactTimesBox.UserSets(exact);
        Edit1.SetText("c:\\music");
        form.Button1Click();
    }
};

}  // namespace

// Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, while 2.5000001 is no tie and
// gives 3. Negative values and NaN give 0, since neither has a meaningful unsigned result.
TEST(RoundedSeconds, NearestSecondAndAnExactHalfToTheEvenNeighbour) {
    const struct {
        double seconds;
        uint64_t rounded;
    } cases[] = {
        {0.0, 0}, {0.49, 0}, {0.5, 0}, {0.51, 1}, {1.5, 2}, {2.5, 2}, {2.5000001, 3}, {3.5, 4},
        {59.4999, 59}, {3600.5, 3600}, {3601.5, 3602}, {-2.5, 0}, {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundedSeconds(c.seconds), c.rounded) << c.seconds;
}

TEST_F(ExactTimesTest, SearchShowsTheReadersTimesAndTheirTotal) {
    Search(true);
    Rows rows;
    uint64_t total = 0;
    for (const MusicFile& f : kMusic) {
        rows.push_back(Row(f, f.exact));
        total += f.exact;
    }
    EXPECT_EQ(ListBox1.Rows(), rows);
    EXPECT_EQ(Store.TotalSeconds(), total);
    EXPECT_EQ(Label1.Text(), "5 [00:00:24]");
    // One open for each file, including silent.mp3, where no frame is found and the size estimate
    // of 3 seconds stands in.
    EXPECT_EQ(files.sourcesOpened, 5);
}

// The leading tags, the first frame and the last bytes only, however long the file.
TEST(ExactTimes, SearchReadsLittleOfEachFile) {
    MemForm m;
    // 40000 frames of 1152 samples at 44100 Hz make 1044.9 seconds. Reading through the frames
    // would go far past the 8 KB limit checked below, so the length has to come from the count
    // stored in the first frame.
    const uint32_t frames = 40000;  // 8.3 MB, 1045 s
    m.files.AddFileWithContent("c:\\long\\long.mp3", InfoFile(frames));
    m.ExactTimesBox.UserSets(true);
    m.Edit1.SetText("c:\\long");
    m.form.Button1Click();
    EXPECT_EQ(m.Store.TotalSeconds(), RoundedSeconds(frames * 1152.0 / 44100));
    EXPECT_EQ(m.files.sourcesOpened, 1);
    EXPECT_LT(m.files.bytesRead, 8u * 1024);
}

TEST_F(ExactTimesTest, OffTheSearchEstimatesFromSizesWithoutOpeningAFile) {
    // The second rate shows that the estimate follows the text in Edit2 and not a fixed value. The
    // open count is never reset, so 0 after the second pass covers both searches.
    for (const std::string rate : {"128", "112"}) {
        Edit2.Type(rate);
        Search(false);
        Rows rows;
        for (const MusicFile& f : kMusic) rows.push_back(Row(f, EstimateRounded(SizeOf(f), rate)));
        EXPECT_EQ(ListBox1.Rows(), rows) << rate;
        EXPECT_EQ(files.sourcesOpened, 0) << rate;
    }
}

TEST(ExactTimes, AFileThatCannotBeOpenedKeepsItsEstimate) {
    // Declared before both forms, so it outlives them, and shared by them, so the second form
    // finds the state file the first one writes.
    LockedFiles locked;
    AddMusic(locked);
    MemForm m(locked);
    m.ExactTimesBox.UserSets(true);
    m.Edit1.SetText("c:\\music");
    m.form.Button1Click();
    Rows rows;
    for (const MusicFile& f : kMusic) rows.push_back(Row(f, EstimateRounded(SizeOf(f), "128")));
    EXPECT_EQ(m.ListBox1.Rows(), rows);

    // The state load's estimate: whole seconds, the remainder dropped.
    m.form.Button5Click();
    MemForm next(locked);
    // Each form has its own settings, unlike the shared file system, so they are copied by hand
    // before RestoreSettings reads them.
    next.ini = m.ini;
    next.form.RestoreSettings();
    next.form.LoadState();
    rows.clear();
    // The two estimates can differ for one file: plain.mp3 has 41600 bytes, which at 16000 bytes a
    // second is 2.6, shown as 3 after a search and as 2 after a state load.
    for (const MusicFile& f : kMusic) rows.push_back(Row(f, EstimateTruncated(SizeOf(f), "128")));
    EXPECT_EQ(next.ListBox1.Rows(), rows);
}

TEST_F(ExactTimesTest, AfterARestartTheListShowsTheSameTimesAsTheSearch) {
    Search(true);
    // Rows and summary are copied before the exit and restart, to be compared with those of the
    // new form.
    const Rows searched = ListBox1.Rows();
    const std::string summary = Label1.Text();
    const auto next = ExitAndRestart();
    EXPECT_TRUE(next->ExactTimesBox.Checked());
    EXPECT_EQ(next->ListBox1.Rows(), searched);
    EXPECT_EQ(next->Label1.Text(), summary);
}

TEST_F(ExactTimesTest, TheStateFileIsWrittenAlikeWithTheOptionOnAndOff) {
    Search(true);
    form.Button5Click();
    const std::string withExact = files.Content("c:\\tarvolin\\MP3.CFG");
    ExactTimesBox.UserSets(false);
    form.Button5Click();
    EXPECT_EQ(files.Content("c:\\tarvolin\\MP3.CFG"), withExact);
    // The line of an entry holds its path and one letter but no duration, so switching the option
    // changes nothing in it.
    EXPECT_EQ(withExact, "c:\\music\\half_down.mp3B\r\nc:\\music\\half_up.mp3B\r\nc:\\music\\ten.mp3B\r\n"
                         "c:\\music\\plain.mp3B\r\nc:\\music\\silent.mp3B\r\nABAB12800000\r\n");
}

TEST_F(ExactTimesTest, APlayListLoadsWithTheReadersTimes) {
    // One absolute path and one relative to the list's folder; "..\music" from c:\lists leads to
    // the same c:\music.
    files.AddFileWithContent("c:\\lists\\all.m3u", "c:\\music\\ten.mp3\r\n..\\music\\half_up.mp3\r\n");
    shell.openAnswer = true;
    shell.openFileName = "c:\\lists\\all.m3u";
    for (const bool exact : {true, false}) {
        ExactTimesBox.UserSets(exact);
        form.Button11Click();
        // Two rows after each load, not four after the second, so loading a list replaces the
        // entries.
        EXPECT_EQ(ListBox1.Rows(), (exact ? Rows{Row(kMusic[2], 10), Row(kMusic[1], 4)}
                                          : Rows{Row(kMusic[2], 5), Row(kMusic[1], 2)}));
    }
}

// A play list saved with Exact times titles each file by its tags and gives the reader's seconds.
TEST(ExactTimesPlaylist, SaveTitlesEntriesByTheirTagsAndTimesThem) {
    const std::string audio = InfoFile(384);
    // An ID3v2 text frame starts with an encoding byte, where 0 stands for ISO-8859-1. It is added
    // as a separate one-character string because a literal starting with it would end there when
    // read as a C string.
    const auto text = [](const char* s) { return std::string(1, '\0') + s; };
    const struct {
        const char* name;
        std::string bytes;
        // Artist and title are joined when both exist and a title can stand alone, but an artist
        // without a title is not enough and the file name is used.
        const char* exactTitle;  // what the save writes with Exact times
    } cases[] = {
        {"both.mp3", Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", text("Song")) + Id3v2Frame(3, "TPE1", text("Band"))) + audio,
         "Band - Song"},
        {"title.mp3", Id3v2Tag(4, 0, Id3v2Frame(4, "TIT2", text("Alone"))) + audio, "Alone"},
        {"v1.mp3", audio + Id3v1Tag("Old Song", "Old Band"), "Old Band - Old Song"},
        {"artist.mp3", Id3v2Tag(3, 0, Id3v2Frame(3, "TPE1", text("Nobody"))) + audio, "artist.mp3"},
        {"none.mp3", audio, "none.mp3"},
    };
    MemForm m;
    for (const auto& c : cases) m.files.AddFileWithContent(std::string("c:\\m\\") + c.name, c.bytes);
    m.CheckBox5.UserSets(false);
    m.Edit1.SetText("c:\\m");
    // Searched once, before the option is switched, so the seconds and titles in the saved lists
    // must follow the box as it stands at the save.
    m.form.Button1Click();
    m.shell.saveAnswer = true;
    for (const bool exact : {true, false}) {
        // Nothing but the extension of the chosen name differs between the two, and it selects the
        // format.
        for (const auto& [list, pls] : {std::pair{"c:\\m\\list.m3u", false}, std::pair{"c:\\m\\list.pls", true}}) {
            m.ExactTimesBox.UserSets(exact);
            m.shell.saveFileName = list;
            m.form.Button10Click();
            std::string expected = pls ? "[playlist]\r\n" : "#EXTM3U\r\n";
            for (size_t i = 0; i < std::size(cases); ++i) {
                const auto& c = cases[i];
                const std::string title = exact ? c.exactTitle : c.name;
                // The audio is the same 384 frames throughout, hence 10 exact seconds; the
                // estimate uses the whole file size, tags included.
                const std::string seconds =
                    std::to_string(exact ? 10 : EstimateRounded(c.bytes.size(), "128"));
                const std::string n = std::to_string(i + 1);
                expected += pls ? "File" + n + "=" + c.name + "\r\nTitle" + n + "=" + title + "\r\nLength" + n + "=" +
                                      seconds + "\r\n"
                                : "#EXTINF:" + seconds + "," + title + "\r\n" + c.name + "\r\n";
            }
            if (pls) expected += "NumberOfEntries=5\r\nVersion=2\r\n";
            EXPECT_EQ(m.files.Content(list), expected) << list << (exact ? " exact" : " estimated");
        }
    }
}
