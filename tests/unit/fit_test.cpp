/*
 * Checks FitToLength directly on lists of lengths in milliseconds, without files or a dialog. An
 * entry is numbered by its position, so the numbers in a plan lead back to the list, where the
 * totals are worked out again. On short lists the best fit is held against a search of all
 * subsets; a long split is checked by the rules its discs must keep. The remaining tests cover
 * list order, the random way and stopping.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/support/fit_exhaustive.h"
#include "tracklist/fit.h"

namespace {

std::vector<FitItem> ItemsOf(const std::vector<uint32_t>& ms) {
    std::vector<FitItem> items;
    for (size_t i = 0; i < ms.size(); ++i) items.push_back({static_cast<int32_t>(i), ms[i]});
    return items;
}

// Seeds a new generator on each call, so no random state passes from one plan to the next and a
// difference between two plans comes from the arguments.
FitPlan Plan(const std::vector<uint32_t>& ms, const FitChoices& choices, uint32_t seed = 1) {
    RandomGenerator random;
    random.Seed(seed);
    return FitToLength(ItemsOf(ms), choices, random);
}

struct BestFitCase {
    const char* name;
    std::vector<uint32_t> ms;
    FitChoices choices;
};

}  // namespace

// The best fit's disc against every subset of the list: the same optimal total
// of rounded-up seconds, never over the length by the exact times, never more
// tracks than allowed, and the entries it names are the ones it counted.
TEST(FitTest, BestFitEqualsTheExhaustiveOptimum) {
    // The choices are length and gap in seconds, then the track limit, 0 for none. Times round up
    // track by track: 29'999, 29'999 and 1 ms last 59.999 s but count as 30 + 30 + 1 = 61, so the
    // best total is 60. A gap of 2 s turns 59'000 ms into 61 s, too long for 60.
    const std::vector<BestFitCase> cases = {
        {"empty list", {}, {60, 0, 0}},
        {"one entry that fits", {42'000}, {60, 0, 0}},
        {"one entry longer than the length", {61'000}, {60, 0, 0}},
        {"a part second rounds up", {30'001, 30'000}, {60, 0, 0}},
        {"the rounding never overfills", {29'999, 29'999, 1}, {60, 0, 0}},
        {"all equal", {20'000, 20'000, 20'000, 20'000}, {70, 0, 0}},
        {"gaps before every track", {28'000, 28'000, 57'000, 2'000}, {60, 2, 0}},
        {"the count limit", {10'000, 10'000, 10'000, 30'000, 25'000}, {60, 0, 2}},
        {"count limit and gaps", {5'000, 5'000, 5'000, 5'000, 48'000}, {60, 2, 3}},
        {"gap makes an entry too long", {59'000, 10'000}, {60, 2, 0}},
        {"knapsack, not greedy", {31'000, 30'000, 29'000, 20'000, 10'000}, {60, 0, 0}},
        {"a CD's worth of songs", {241'300, 187'000, 305'999, 412'001, 199'500, 263'250, 355'000, 288'800,
                                   176'400, 402'000, 333'333, 219'990},
         {1200, 2, 99}},
    };
    for (const BestFitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FitPlan plan = Plan(c.ms, c.choices);
        // front() needs a disc and a plan may have none, so an empty one takes its place and
        // totals 0.
        const FitDisc disc = plan.discs.empty() ? FitDisc{} : plan.discs.front();
        // Totals are compared rather than entries, as different subsets can reach the same
        // optimum: 31 + 29 and 30 + 20 + 10 both make 60.
        EXPECT_EQ(RoundedTotal(c.ms, disc.entries, c.choices.gapSeconds),
                  ExhaustiveBest(c.ms, c.choices.lengthSeconds, c.choices.gapSeconds, c.choices.maxTracks));
        EXPECT_EQ(disc.ms, ExactTotal(c.ms, disc.entries, c.choices.gapSeconds));
        EXPECT_LE(disc.ms, uint64_t(c.choices.lengthSeconds) * 1000);
        if (c.choices.maxTracks > 0) {
            EXPECT_LE(disc.entries.size(), size_t(c.choices.maxTracks));
        }
        EXPECT_TRUE(std::is_sorted(disc.entries.begin(), disc.entries.end()));
        EXPECT_EQ(disc.entries.size() + plan.tooLong.size() + plan.notPlaced.size(), c.ms.size());
    }
}

TEST(FitTest, RandomListsAgreeWithTheExhaustiveSearch) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // At most 12 entries, so at most 4096 subsets to search. They last 0.5 to 90.499 s against
        // lengths from 60 s, so some can be too long from the start.
        std::vector<uint32_t> ms(random() % 13);
        for (uint32_t& length : ms) length = 500 + random() % 90'000;
        const FitChoices choices{60 + static_cast<uint32_t>(random() % 240), static_cast<uint32_t>(random() % 4),
                                 static_cast<int32_t>(random() % 5)};
        const FitPlan plan = Plan(ms, choices);
        const std::vector<int32_t> none;
        const std::vector<int32_t>& chosen = plan.discs.empty() ? none : plan.discs.front().entries;
        ASSERT_EQ(RoundedTotal(ms, chosen, choices.gapSeconds),
                  ExhaustiveBest(ms, choices.lengthSeconds, choices.gapSeconds, choices.maxTracks))
            << "round " << round;
    }
}

TEST(FitTest, InOrderStopsAtTheFirstEntryThatDoesNotFit) {
    const std::vector<uint32_t> ms = {20'000, 30'000, 15'000, 5'000, 70'000, 1'000};
    // 20 + 30 = 50 s, and 15 more would make 65. Entry 3 with its 5 s would still fit but is not
    // pulled forward; entry 4, longer than a disc, is set apart and does not end one.
    const FitPlan one = Plan(ms, {60, 0, 0, FitWay::InOrder});
    ASSERT_EQ(one.discs.size(), 1u);
    EXPECT_EQ(one.discs[0].entries, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(one.notPlaced, (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(one.tooLong, (std::vector<int32_t>{4}));

    const FitPlan split = Plan(ms, {60, 0, 0, FitWay::InOrder, true});
    ASSERT_EQ(split.discs.size(), 2u);
    EXPECT_EQ(split.discs[0].entries, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(split.discs[1].entries, (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(split.discs[1].ms, 21'000u);
    EXPECT_TRUE(split.notPlaced.empty());

    // One track per disc gives each of the five entries that fit its own disc; the first is 20 s
    // plus its gap of 1 s.
    const FitPlan counted = Plan(ms, {60, 1, 1, FitWay::InOrder, true});
    EXPECT_EQ(counted.discs.size(), 5u);
    EXPECT_EQ(counted.discs[0].ms, 21'000u);
}

// A split places every entry that fits exactly once, each disc within the
// length, on at most one disc more than the rounded times need.
TEST(FitTest, SplitPlacesEveryEntryOnce) {
    std::mt19937 random(3);
    std::vector<uint32_t> ms(400);
    for (uint32_t& length : ms) length = 120'000 + random() % 360'000;
    // 5000 s against a disc of 4800 s, while the others stay under 480 s, so exactly one entry is
    // too long.
    ms[17] = 5'000'000;
    const FitChoices choices{4800, 2, 99, FitWay::Best, true};
    const FitPlan plan = Plan(ms, choices);
    EXPECT_EQ(plan.tooLong, (std::vector<int32_t>{17}));
    std::vector<int> seen(ms.size());
    uint64_t needed = 0;
    for (const FitDisc& disc : plan.discs) {
        EXPECT_LE(disc.ms, 4'800'000u);
        needed += RoundedTotal(ms, disc.entries, choices.gapSeconds);
        for (const int32_t entry : disc.entries) ++seen[entry];
    }
    // Counts the entry set apart as seen once, so that the next check can expect 1 throughout.
    seen[17] += 1;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(ms.size()));
    EXPECT_LE(plan.discs.size(), (needed + 4799) / 4800 + 1);
}

TEST(FitTest, AtRandomChangesWithTheSeedAndStaysOptimal) {
    std::vector<uint32_t> ms(40);
    // Whole seconds from 60 up in steps of 7, so rounding changes nothing. A full disc can be
    // reached: the first sixteen entries make 16 * 60 + 7 * 120 = 1800 s.
    for (size_t i = 0; i < ms.size(); ++i) ms[i] = 60'000 + static_cast<uint32_t>(i) * 7'000;
    const FitChoices choices{1800, 0, 0, FitWay::Random};
    const FitPlan first = Plan(ms, choices, 1);
    const FitPlan second = Plan(ms, choices, 2);
    EXPECT_NE(first.discs[0].entries, second.discs[0].entries);
    EXPECT_EQ(first.discs[0].ms, 1'800'000u);
    EXPECT_EQ(second.discs[0].ms, 1'800'000u);
    EXPECT_EQ(Plan(ms, {1800, 0, 0, FitWay::Best}).discs[0].entries,
              Plan(ms, {1800, 0, 0, FitWay::Best}, 9).discs[0].entries);
}

TEST(FitTest, SplitStopsWhenItsProgressSaysSo) {
    struct StopAfterTwo : FitProgress {
        int calls = 0;
        // True on the first call and false on the second. Each call follows a placed disc, so the
        // second disc is kept; at three entries of 100 s a disc, all 50 would take 17.
        bool Continue(int32_t, int32_t) override { return ++calls < 2; }
    } progress;
    RandomGenerator random;
    const FitPlan plan = FitToLength(ItemsOf(std::vector<uint32_t>(50, 100'000)), {300, 0, 0, FitWay::Best, true},
                                     random, &progress);
    EXPECT_TRUE(plan.stopped);
    EXPECT_EQ(plan.discs.size(), 2u);
}
