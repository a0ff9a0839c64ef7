/*
 * Opens the fit dialog from the list's form over files, a clock and a dialog host held in memory,
 * and checks what it shows and what it does to the list. A script in fitHost plays the user: it is
 * set before FitToLengthClick, which runs it while the dialog is up. When the click returns, a
 * test reads the controls left in fitHost and the store, list box or files behind them. GoogleTest
 * builds a new fixture for each test, so the four songs start unchanged.
 */
#include <gtest/gtest.h>

#include "tests/support/mem_form.h"
#include "tests/support/mp3_builders.h"

namespace {

using Rows = std::vector<std::string>;

// Four files of known lengths (frames of 1152 samples at 44.1 kHz), listed in this order.
struct Song {
    const char* name;
    uint32_t frames;
    // The store's time for the entry, which is the file's length to the nearest whole second:
    // 29.989 s is listed as 30, 70.008 s as 70.
    uint64_t listedSeconds;
};
const Song kSongs[] = {
    {"a.mp3", 765, 20},   // 19.984 s
    {"b.mp3", 1148, 30},  // 29.989 s
    {"c.mp3", 957, 25},   // 24.999 s
    {"d.mp3", 2680, 70},  // 70.008 s: longer than a minute
};

struct FitDialogTest : ::testing::Test, MemForm {
    void SetUp() override {
        for (const Song& song : kSongs) {
            const std::string path = std::string("c:\\m\\") + song.name;
            files.AddFileWithContent(path, mp3bytes::InfoFile(song.frames));
            Store.Add(path, song.name, song.listedSeconds);
        }
        Store.DropRowMarkers();
        ListBox1.Show(ListBox1Rows, Store.Count());
    }

    // Opens the dialog with a typed length, the way and the discs chosen, then does what the test adds.
    void FitTyped(const std::string& length, int way, int discs, const std::function<void(MemFitHost&)>& then = {}) {
        // Captured by copy, because the script stays in fitHost after this call has returned and
        // its arguments are gone. All five inputs are set on each run, so a case does not depend
        // on what the dialog opens with. No Fit button is pressed: the discs follow from the
        // changes to the fields.
        fitHost.script = [=](MemFitHost& h) {
            h.Type(h.GapEdit, fit_id::GapEdit, "0");
            h.Type(h.TracksEdit, fit_id::TracksEdit, "");
            h.Choose(h.Ways, 3, way, fit_id::WayBest);
            h.Choose(h.Discs, 2, discs, fit_id::OneDisc);
            h.Type(h.LengthEdit, fit_id::LengthEdit, length);
            // Runs on a complete set of fields, so a test can press a button on a finished fit or
            // overwrite a field.
            if (then) then(h);
        };
        form.FitToLengthClick();
    }
};

}  // namespace

TEST_F(FitDialogTest, OpensOnAnEightyMinuteCdWithItsGapAndLimit) {
    std::vector<int> fullness;
    fitHost.script = [&](MemFitHost& h) { fullness = h.Dialog().Fullness(); };
    form.FitToLengthClick();
    EXPECT_TRUE(fitHost.Presets[0].Checked());
    EXPECT_EQ(fitHost.GapEdit.Text(), "2");
    EXPECT_EQ(fitHost.TracksEdit.Text(), "99");
    EXPECT_TRUE(fitHost.Ways[0].Checked());
    EXPECT_TRUE(fitHost.Discs[0].Checked());
    // A gap counts for each of the four tracks: 144.98 s of music and 8 s of gaps make 152.98 s,
    // shown as 2:33. Of the disc's 4800 s that leaves 4647 s, or 1:17:27.
    EXPECT_EQ(fitHost.DiscList.Rows(), Rows{"Disc 1: 4 tracks, 2:33, 1:17:27 free"});
    EXPECT_TRUE(fitHost.LeftOutList.Rows().empty());
    // In thousandths of the length, cut down: 153 of 4800 s is 31.9.
    EXPECT_EQ(fullness, std::vector<int>{31});
}

TEST_F(FitDialogTest, ChoicesShowTheirDiscsAndWhatIsLeftOut) {
    struct Case {
        int way, discs;
        Rows shown, leftOut;
    };
    // Way 0 takes the fullest set under 60 s, b.mp3 and c.mp3 with 54.988 s; way 1 goes down the
    // list and takes a.mp3 and b.mp3 with 49.973 s. A split puts the remaining entry on a second
    // disc, so the line counting it goes, while d.mp3 is too long for any disc and stays named.
    const Case cases[] = {
        {0, 0, {"Disc 1: 2 tracks, 0:55, 0:05 free"}, {"Longer than the length: d.mp3", "1 entry not on the disc"}},
        {0, 1, {"Disc 1: 2 tracks, 0:55, 0:05 free", "Disc 2: 1 track, 0:20, 0:40 free"},
         {"Longer than the length: d.mp3"}},
        {1, 0, {"Disc 1: 2 tracks, 0:50, 0:10 free"}, {"Longer than the length: d.mp3", "1 entry not on the disc"}},
        {1, 1, {"Disc 1: 2 tracks, 0:50, 0:10 free", "Disc 2: 1 track, 0:25, 0:35 free"},
         {"Longer than the length: d.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << c.way << ", discs " << c.discs);
        FitTyped("1:00", c.way, c.discs);
        EXPECT_EQ(fitHost.DiscList.Rows(), c.shown);
        EXPECT_EQ(fitHost.LeftOutList.Rows(), c.leftOut);
        EXPECT_TRUE(fitHost.ApplyButton.Enabled());
    }
}

TEST_F(FitDialogTest, ABadLengthIsSaidBesideTheFieldAndNothingRuns) {
    // A bare number has no colon, 1:60 and 1:61:00 have a part above 59, and zero or nothing is no
    // length.
    for (const char* typed : {"1:6x", "0:00", "60", "1:60", "1:61:00", ""}) {
        SCOPED_TRACE(typed);
        FitTyped(typed, 0, 0);
        EXPECT_EQ(fitHost.LengthError.Text(), "Type a length as m:ss or h:mm:ss");
        EXPECT_TRUE(fitHost.DiscList.Rows().empty());
        EXPECT_FALSE(fitHost.ApplyButton.Enabled());
        EXPECT_FALSE(fitHost.SaveButton.Enabled());
    }
    FitTyped("1:00:00", 0, 0);
    EXPECT_EQ(fitHost.LengthError.Text(), "");
    EXPECT_EQ(fitHost.DiscList.Rows(), Rows{"Disc 1: 4 tracks, 2:25, 57:35 free"});
}

TEST_F(FitDialogTest, AGapOrALimitThatIsNoWholeNumberInItsRangeIsSaidAndNothingRuns) {
    const std::string gapError = "The gap is a whole number of seconds, 0 to 10";
    const std::string limitError = "At most: a number of tracks from 1, or empty for no limit";
    const struct {
        const char* gap;
        const char* limit;
        std::string error;
    } cases[] = {
        {"11", "", gapError},       {"-1", "", gapError},         {"1.5", "", gapError},
        {"", "", gapError},         {" 2", "", gapError},         {"0000001", "", gapError},  // seven digits
        {"0", "0", limitError},     {"0", "1000001", limitError}, {"0", "x", limitError},
        {"0", "10000000", limitError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gap) + " / " + c.limit);
        // The gap and limit are overwritten after a good fit, so the empty disc list also shows
        // that a bad field takes away the discs already there.
        FitTyped("1:00", 0, 0, [&](MemFitHost& h) {
            h.Type(h.GapEdit, fit_id::GapEdit, c.gap);
            h.Type(h.TracksEdit, fit_id::TracksEdit, c.limit);
        });
        EXPECT_EQ(fitHost.LengthError.Text(), c.error);
        EXPECT_TRUE(fitHost.DiscList.Rows().empty());
        EXPECT_FALSE(fitHost.ApplyButton.Enabled());
    }
    // The bounds themselves, in leading zeros up to six digits.
    FitTyped("1:00", 0, 0, [](MemFitHost& h) {
        h.Type(h.GapEdit, fit_id::GapEdit, "000010");
        h.Type(h.TracksEdit, fit_id::TracksEdit, "10001");
    });
    EXPECT_EQ(fitHost.LengthError.Text(), "");
    // Each track takes 10 s more: b.mp3 alone fits in a minute, 39.989 s rounded up.
    EXPECT_EQ(fitHost.DiscList.Rows(), Rows{"Disc 1: 1 track, 0:40, 0:20 free"});
}

TEST_F(FitDialogTest, ApplyMakesTheListTheDiscsWithTheirMarksAndTheCurrentEntry) {
    Store.Mark(2);
    Store.SelectCurrent(2);
    FitTyped("1:00", 0, 1, [](MemFitHost& h) { h.Press(fit_id::ApplyButton); });
    EXPECT_TRUE(fitHost.closed);
    // The list becomes the discs one after the other; d.mp3 is on none and drops out. The played
    // mark and the current entry follow c.mp3 from row 2 to row 1.
    EXPECT_EQ(ListBox1.Rows(), (Rows{"b.mp3", "c.mp3", "a.mp3"}));
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(ListBox1.ItemIndex(), 1);
    EXPECT_EQ(Store.CurrentPath(), "c:\\m\\c.mp3");
    EXPECT_TRUE(Store.Played(1));
    EXPECT_FALSE(Store.Played(0));
    // The listed times of the three entries kept: 30 + 25 + 20 = 75 s.
    EXPECT_EQ(Label1.Text(), "3 [00:01:15]");
}

TEST_F(FitDialogTest, CancelChangesNothing) {
    FitTyped("1:00", 0, 0, [](MemFitHost& h) { h.Press(fit_id::CancelButton); });
    EXPECT_TRUE(fitHost.closed);
    EXPECT_EQ(ListBox1.Rows(), (Rows{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
    EXPECT_EQ(Store.Count(), 4);
}

TEST_F(FitDialogTest, SaveDiscsWritesAPlayListPerDiscAndKeepsTheList) {
    shell.saveAnswer = true;
    shell.saveFileName = "c:\\out\\set.m3u8";  // the times as Save to M3U writes them: estimated from the sizes
    FitTyped("1:00", 0, 1, [](MemFitHost& h) { h.Press(fit_id::SaveButton); });
    EXPECT_FALSE(fitHost.closed);
    EXPECT_EQ(files.Content("c:\\out\\set-1.m3u8"), "#EXTM3U\r\n#EXTINF:15,b.mp3\r\nc:\\m\\b.mp3\r\n#EXTINF:12,c.mp3\r\nc:\\m\\c.mp3\r\n");
    EXPECT_EQ(files.Content("c:\\out\\set-2.m3u8"), "#EXTM3U\r\n#EXTINF:10,a.mp3\r\nc:\\m\\a.mp3\r\n");
    EXPECT_EQ(fitHost.Status.Text(), "Saved 2 play lists: set-1.m3u8 to set-2.m3u8");
    EXPECT_EQ(Store.Count(), 4);
}

TEST_F(FitDialogTest, EscWhileTimingShowsNothingAndChangesNothing) {
    // No script is set, so the fit that Esc stops is the one the dialog runs by itself on opening.
    clock.step = 1000;
    pump.escAt = 1;
    form.FitToLengthClick();
    EXPECT_EQ(fitHost.Status.Text(), "Timing stopped: press Fit to time the entries again");
    EXPECT_TRUE(fitHost.DiscList.Rows().empty());
    EXPECT_FALSE(fitHost.ApplyButton.Enabled());
    EXPECT_EQ(Store.Count(), 4);
}
