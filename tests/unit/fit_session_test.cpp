// The fit as the list sees it: the presets' fields, the status while it times
// and places, Apply without a plan, and the names and the question of Save discs.
#include <gtest/gtest.h>

#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"
#include "tests/support/mp3_builders.h"
#include "tracklist/fit_session.h"

namespace {

using Texts = std::vector<std::string>;

// Keeps each status line and stops at the one of that number (from 1; 0 never).
class KeptStatus : public FitStatus {
public:
    Texts lines;
    size_t stopAt = 0;

    // False tells the fit to stop. The line is kept before the answer is given, so the line that
    // stops a fit is in lines too, and the count runs on over several fits until a test clears
    // lines.
    bool Show(const std::string& text) override {
        lines.push_back(text);
        return lines.size() != stopAt;
    }
};

// a.mp3, b.mp3 and c.mp3 of about 20, 30 and 25 s (frames of 1152 samples at 44.1 kHz).
struct FitSessionTest : ::testing::Test {
    MemFileSystem files;
    MemCodePage codePage;
    MemClock clock;
    RandomGenerator random;
    TrackStore store;
    TimesCache cache;
    TrackList list{store, cache, files, codePage, clock};
    // Members are built in the order declared, so what list and session are given has to stand
    // above them. Rows 0 to 2 are named here before SetUp adds them, so a fit can run only after
    // SetUp.
    FitSession session{{list, {0, 1, 2}, files, random, clock}};
    KeptStatus status;

    void SetUp() override {
        const struct {
            const char* name;
            uint32_t frames;
            uint64_t listedSeconds;
        } songs[] = {{"a.mp3", 765, 20}, {"b.mp3", 1148, 30}, {"c.mp3", 957, 25}};
        for (const auto& song : songs) {
            const std::string path = std::string("c:\\m\\") + song.name;
            files.AddFileWithContent(path, mp3bytes::InfoFile(song.frames));
            store.Add(path, song.name, song.listedSeconds);
        }
        store.DropRowMarkers();
    }

    // A minute, no gap, no limit, the best fit; one disc or split.
    static FitFields AMinute(bool split) {
        FitFields fields;
        fields.length = FitFields::kTyped;
        fields.typedLength = "1:00";
        fields.gap = "0";
        fields.split = split;
        return fields;
    }
};

}  // namespace

TEST(FitPresets, APresetWritesItsGapAndLimitAndKeepsTheRest) {
    const struct {
        int preset;
        const char* gap;
        const char* tracks;
    } cases[] = {{0, "2", "99"}, {1, "2", "99"}, {2, "0", ""}, {3, "0", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        FitFields typed;
        // The length field holds either kTyped or a preset's number: choosing a preset replaces
        // it, while typedLength keeps its text.
        typed.length = FitFields::kTyped;
        typed.typedLength = "1:00";
        typed.way = FitWay::Random;
        typed.split = true;
        const FitFields fields = WithPreset(typed, c.preset);
        EXPECT_EQ(fields.length, c.preset);
        EXPECT_EQ(fields.gap, c.gap);
        EXPECT_EQ(fields.tracks, c.tracks);
        EXPECT_EQ(fields.typedLength, "1:00");
        EXPECT_EQ(fields.way, FitWay::Random);
        EXPECT_TRUE(fields.split);
    }
}

TEST_F(FitSessionTest, AQuickFitWritesNoStatusLine) {
    const FitView view = session.Fit(AMinute(false), status);
    EXPECT_TRUE(status.lines.empty());
    // 29.989 s and 24.999 s make 54.988 s, shown as 0:55. The entry left out is a.mp3, which would
    // bring the total to 74.972 s.
    EXPECT_EQ(view.discs, Texts{"Disc 1: 2 tracks, 0:55, 0:05 free"});
    EXPECT_EQ(view.leftOut, Texts{"1 entry not on the disc"});
    EXPECT_EQ(view.status, "");
    EXPECT_TRUE(view.planned);
}

TEST_F(FitSessionTest, EscWhileTimingShowsNoPlanAndTheNextFitTimesAgain) {
    clock.step = 50;  // every report is past the 40 ms between status lines
    status.stopAt = 1;
    FitView view = session.Fit(AMinute(true), status);
    EXPECT_EQ(status.lines, Texts{"Timing 0 of 3 entries"});
    EXPECT_EQ(view.status, "Timing stopped: press Fit to time the entries again");
    EXPECT_TRUE(view.discs.empty());
    EXPECT_FALSE(view.planned);
    // Stopped before the times were known, the session holds no plan, so Apply does nothing and
    // returns false.
    EXPECT_FALSE(session.Apply());

    status.stopAt = 0;
    view = session.Fit(AMinute(true), status);
    // The first line is left from the stopped fit. The second shows the timing begun again at 0,
    // and the last follows disc 1, with b.mp3 and c.mp3 on it and a.mp3 still to place.
    EXPECT_EQ(status.lines, (Texts{"Timing 0 of 3 entries", "Timing 0 of 3 entries", "Placed 2 of 3 entries"}));
    EXPECT_EQ(view.discs, (Texts{"Disc 1: 2 tracks, 0:55, 0:05 free", "Disc 2: 1 track, 0:20, 0:40 free"}));
}

TEST_F(FitSessionTest, EscWhilePlacingKeepsTheDiscsPlacedAndTheEntriesAreTimedOnce) {
    clock.step = 50;
    status.stopAt = 2;
    const FitView stopped = session.Fit(AMinute(true), status);
    EXPECT_EQ(status.lines, (Texts{"Timing 0 of 3 entries", "Placed 2 of 3 entries"}));
    EXPECT_EQ(stopped.status, "Stopped: the discs placed so far are shown");
    EXPECT_EQ(stopped.discs, Texts{"Disc 1: 2 tracks, 0:55, 0:05 free"});
    // Unlike a stop while timing, this one leaves a plan, made of the disc already finished.
    EXPECT_TRUE(stopped.planned);

    status.lines.clear();
    session.Fit(AMinute(false), status);
    EXPECT_TRUE(status.lines.empty()) << "one disc reports no placing, and the times are known";
}

TEST_F(FitSessionTest, AFieldThatIsNoChoiceDropsThePlanAndApplyChangesNothing) {
    // A plan has to exist first, so that the bad gap has one to drop.
    session.Fit(AMinute(false), status);
    FitFields noGap = AMinute(false);
    noGap.gap = "x";
    const FitView view = session.Fit(noGap, status);
    EXPECT_EQ(view.fieldError, "The gap is a whole number of seconds, 0 to 10");
    EXPECT_FALSE(view.planned);
    EXPECT_FALSE(session.HasPlan());
    EXPECT_FALSE(session.Apply());
    EXPECT_EQ(list.Store().Count(), 3);
    // The refused Apply leaves no undo step either.
    EXPECT_FALSE(list.CanUndo());
}

TEST_F(FitSessionTest, ReplaceIsAskedOnlyWhenADiscsFileExists) {
    session.Fit(AMinute(true), status);
    EXPECT_EQ(session.ReplaceQuestion("c:\\out\\set.m3u"), "");
    // The split plan has two discs, so set-1 and set-2 are the names looked for, and one of them
    // existing is enough for the question.
    files.AddFile("c:\\out\\set-2.m3u", 10);
    EXPECT_EQ(session.ReplaceQuestion("c:\\out\\set.m3u"),
              "set-1.m3u to set-2.m3u: some of these files already exist.\nDo you want to replace them?");
    // The extension chosen is part of the names looked for, so set-2.m3u raises no question about
    // set-2.pls.
    EXPECT_EQ(session.ReplaceQuestion("c:\\out\\set.pls"), "");
}

TEST_F(FitSessionTest, OneDiscIsSavedAsNameOneBesideTheNameChosen) {
    session.Fit(AMinute(false), status);
    // A dot in a folder's name is no extension: the file is an M3U.
    EXPECT_EQ(session.SaveDiscs("c:\\my.lists\\set"), "Saved 1 play list: set-1.m3u");
    // The file follows the disc, b.mp3 and then c.mp3; a.mp3 did not fit and is not written, but
    // stays in the list.
    EXPECT_EQ(files.Content("c:\\my.lists\\set-1.m3u"),
              "#EXTM3U\r\n#EXTINF:15,b.mp3\r\nc:\\m\\b.mp3\r\n#EXTINF:12,c.mp3\r\nc:\\m\\c.mp3\r\n");
    EXPECT_EQ(list.Store().Count(), 3);
}
