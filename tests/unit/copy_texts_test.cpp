// The copy's words: numbers and sizes, the progress line, the plan, the
// questions and the closing text.
#include <gtest/gtest.h>

#include "tracklist/copy/copy_summary.h"
#include "tracklist/copy/copy_texts.h"

TEST(CopyTexts, NumbersWithCommasBetweenThousands) {
    // The last row is the largest uint64_t: its twenty digits begin with a group of two, and a
    // signed or floating type on the way would not keep them.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1500, "1,500"}, {100000, "100,000"}, {1234567, "1,234,567"},
        {18446744073709551615u, "18,446,744,073,709,551,615"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(GroupedNumber(n), text) << n;
}

TEST(CopyTexts, SizesInPowersOfAThousandRoundedToTheNearest) {
    // One decimal is shown below ten of a unit and none from ten up, and the rounding comes before
    // that choice: 9,950 bytes round to 10.0 and so read "10 kB", and 999,500 round to 1,000 kB
    // and so move up to "1.0 MB". The rounding is done once, from the bytes: 43,499,999 rounded
    // first to 43.5 would end as 44 MB. TB is the last unit, so larger counts are grouped instead.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {1049, "1.0 kB"},
        {1050, "1.1 kB"},
        {9949, "9.9 kB"},
        {9950, "10 kB"},
        {999'499, "999 kB"},
        {999'500, "1.0 MB"},
        {43'499'999, "43 MB"},
        {43'500'000, "44 MB"},
        {999'600'000, "1.0 GB"},
        {5'800'000'000, "5.8 GB"},
        {5'849'999'999, "5.8 GB"},
        {1'500'000'000'000'000, "1,500 TB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(SizeText(bytes), text) << bytes;
}

TEST(CopyTexts, TheProgressLineWithItsRateOnceThereIsOne) {
    EXPECT_EQ(ProgressText("Copying", 120, 1500, "name.mp3", 43'000'000), "Copying 120 of 1,500: name.mp3, 43 MB/s");
    // A rate of 0 means none is known yet, and the comma before it goes too.
    EXPECT_EQ(ProgressText("Copying", 1, 3, "a.mp3", 0), "Copying 1 of 3: a.mp3");
    EXPECT_EQ(ProgressText("Checking", 3, 3, "c.mp3", 850'000), "Checking 3 of 3: c.mp3, 850 kB/s");
}

TEST(CopyTexts, TheClosingTextSaysWhatTheCopyDid) {
    // Sets the three values that every case has; the other fields keep their defaults, which must
    // add nothing to the text, as the row of zeros shows.
    const auto report = [](int copied, uint64_t bytes, uint32_t ms) {
        CopyReport r;
        r.copied = copied;
        r.bytes = bytes;
        r.ms = ms;
        return r;
    };
    // 134,000 ms are 2 minutes and 14 seconds, shown as 2:14.
    CopyReport skipped = report(1498, 5'800'000'000, 134'000);
    skipped.kept = {"a.mp3", "b.mp3"};
    CopyReport everything = report(10, 45'000'000, 61'499);
    everything.alreadyThere = 3;
    // Five names are one list too long to show whole: the first three are written out and the rest
    // counted, "and 2 more".
    everything.kept = {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"};
    everything.failed = {"x.mp3 (Disk full)"};
    everything.missing = 2;
    everything.noRoom = 1200;
    CopyReport cancelled = report(3, 12'000'000, 4'000);
    cancelled.cancelled = true;
    cancelled.notCopied = 7;
    // An hour is where the time gains a third part: 3,600,000 ms read 1:00:00, not 60:00. With no
    // files left over, "stopped" stands without a count.
    CopyReport stoppedAtTheLast = report(2, 2'000'000, 3'600'000);
    stoppedAtTheLast.failed = {"c.mp3 (Read error)"};
    stoppedAtTheLast.stopped = true;
    CopyReport noPlaylist = report(1, 999, 499);
    // The play list's error follows in a sentence of its own, since the files themselves were
    // copied.
    noPlaylist.playlistError = "File access denied";
    const std::pair<CopyReport, const char*> cases[] = {
        {skipped, "1,498 copied (5.8 GB, 2:14), 2 skipped: a.mp3, b.mp3."},
        {report(0, 0, 0), "0 copied (0 bytes, 0:00)."},
        {everything,
         "10 copied (45 MB, 1:01), 3 already there, 5 skipped: a.mp3, b.mp3, c.mp3 and 2 more, "
         "1 failed: x.mp3 (Disk full), 2 not found, 1,200 did not fit."},
        {cancelled, "3 copied (12 MB, 0:04), cancelled: 7 not copied."},
        {stoppedAtTheLast, "2 copied (2.0 MB, 1:00:00), 1 failed: c.mp3 (Read error), stopped."},
        {noPlaylist, "1 copied (999 bytes, 0:00). The play list could not be written: File access denied."},
    };
    for (const auto& [r, text] : cases) EXPECT_EQ(CopySummary(r), text);
}

TEST(CopyTexts, ThePlanSaysWhatIsToBeCopied) {
    CopyPlan plan;
    // The last braces describe the file at the target. The second copy finds one of its own 10
    // bytes there, so it counts as already there and not as a file to copy.
    plan.copies = {{0, "c:\\a.mp3", "e:\\a.mp3", 10, {}}, {1, "c:\\b.mp3", "e:\\b.mp3", 10, {true, false, 10}}};
    plan.bytes = 4096;
    EXPECT_EQ(PlanText(plan), "1 file to copy (4.1 kB), 1 already there.");
    // A file there of 9 bytes against 10 is still to be copied, which makes two. The size shown
    // comes from plan.bytes, not from a sum over the copies, so it stays at 4.1 kB.
    plan.copies.push_back({2, "c:\\c.mp3", "e:\\c.mp3", 10, {true, false, 9}});
    plan.noRoom = {3, 4};
    plan.missing = {5};
    plan.changedNames = 1;
    plan.keptApart = 2;
    EXPECT_EQ(PlanText(plan),
              "2 files to copy (4.1 kB), 1 already there, 2 do not fit, 1 not found. 1 name changed so that the drive "
              "can hold it, 2 numbered apart from another of the same name.");
}

TEST(CopyTexts, TheQuestionsOfAFileThereAndOfAFailure) {
    EXPECT_EQ(ReplaceQuestion("e:\\a.mp3", 4'100'000, 5'200'000),
              "e:\\a.mp3 is already there, of 4.1 MB; the list's file is 5.2 MB.\n\n"
              "Replace it, and every other file there of another size?");
    // Both sizes would round to 4.1 MB and the question would show no difference, so they are
    // given in exact bytes.
    EXPECT_EQ(ReplaceQuestion("e:\\a.mp3", 4'100'000, 4'100'001),
              "e:\\a.mp3 is already there, of 4,100,000 bytes; the list's file is 4,100,001 bytes.\n\n"
              "Replace it, and every other file there of another size?");
    EXPECT_EQ(FailureQuestion("a.mp3", "Disk full"),
              "a.mp3 could not be copied: Disk full.\n\nSkip it and go on with the others?");
}
