/*
 * Checks how list entries are recognised and how their times are written, and the playing time
 * estimated from a file's size and bit rate. The tests call plain functions on literal inputs and
 * share no state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include "tracklist/estimate.h"
#include "tracklist/text.h"

// No dot is needed, so "xmp3" and a bare "MP3" pass; a text under three characters fails.
TEST(IsMp3Name, LooksOnlyAtTheLastThreeCharacters) {
    for (const char* yes : {"a.mp3", "B.Mp3", "MP3", "xmp3", "mP3"}) EXPECT_TRUE(IsMp3Name(yes)) << yes;
    for (const char* no : {"a.mp3.bak", "a.mp", "mp", "a.m3u", "", "3"}) EXPECT_FALSE(IsMp3Name(no)) << no;
}

// A single "-" at the end is enough, so "cut-" counts as marked too.
TEST(IsMarked, LooksOnlyAtTheLastCharacter) {
    EXPECT_TRUE(IsMarked("song [00:10]  <-"));
    EXPECT_TRUE(IsMarked("cut-"));
    EXPECT_FALSE(IsMarked("song [00:10]"));
    EXPECT_FALSE(IsMarked(""));
}

// An entry's minutes never carry into hours: 7490 seconds read 124:50. The summary does have
// hours, and they may grow past two digits.
TEST(TimeTexts, EntryDurationAndSummary) {
    EXPECT_EQ(EntryDuration(250), " [04:10]");
    EXPECT_EQ(EntryDuration(124 * 60 + 50), " [124:50]");
    EXPECT_EQ(EntryDuration(0), " [00:00]");
    EXPECT_EQ(EntryDuration(59), " [00:59]");
    EXPECT_EQ(EntryDuration(600), " [10:00]");
    EXPECT_EQ(EntryDuration(1234567 * 60 + 9), " [1234567:09]");
    std::string text = "a.mp3";
    AppendDuration(text, 61);
    EXPECT_EQ(text, "a.mp3 [01:01]");
    EXPECT_EQ(ListSummary(3, 30), "3 [00:00:30]");
    EXPECT_EQ(ListSummary(7, 3725), "7 [01:02:05]");
    // Totals are not wrapped at 65536 seconds: 70000 s is 19 h 26 min 40 s.
    EXPECT_EQ(ListSummary(2, 70000), "2 [19:26:40]");
    EXPECT_EQ(ListSummary(1, 360000), "1 [100:00:00]");
}

TEST(Estimate, RateAndBothRoundings) {
    struct Case {
        uint64_t size;
        const char* rate;
        uint64_t rounded, truncated;
    } cases[] = {
        {0, "128", 0, 0},
        {8000, "128", 0, 0},  // exact half goes to the even neighbour
        {24000, "128", 2, 1},
        {40000, "128", 2, 2},
        {15999, "128", 1, 0},
        {16000, "128", 1, 1},
        {4000000, "128", 250, 250},
        {4000000, "160", 286, 285},
        {40000000, "128", 2500, 2500},
        {7000, "64", 0, 0},
        {21000, "12", 2, 1},
        {14000, "", 1, 1},
        {5000000000ull, "128", 312500, 312500},  // past 4 GiB: the full size counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EstimateRounded(c.size, c.rate), c.rounded) << c.size << " " << c.rate;
        EXPECT_EQ(EstimateTruncated(c.size, c.rate), c.truncated) << c.size << " " << c.rate;
    }
    EXPECT_EQ(BytesPerSecond("128"), 16000u);
    // The rate is compared as text, not as a number, so a leading zero makes it another rate.
    EXPECT_EQ(BytesPerSecond("0128"), 14000u);
}
