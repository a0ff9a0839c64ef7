/*
 * Compares the store's count of unplayed entries and its lookup by rank with a plain scan, then
 * lets random play depend on them. The first test sends one store through a chain of changes and
 * compares after each, so the state left by one change is the start of the next. The second marks
 * nearly all of a long list and follows NextEntry until the round is used up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tracklist/next_entry.h"
#include "tracklist/store.h"

namespace {

// The r-th unmarked entry, found the slow way.
int NthUnplayedByScan(const TrackStore& store, int r) {
    // The rank goes down only at unplayed entries, as the && skips the decrement for played ones.
    // With entry 0 played and r = 1, entry 1 lowers r to 0 and entry 2 is returned. A rank past
    // the last unplayed entry gives -1.
    for (int i = 0; i < store.Count(); ++i)
        if (!store.Played(i) && r-- == 0) return i;
    return -1;
}

void ExpectIndexAgreesWithAScan(const TrackStore& store, const std::string& after) {
    // Counted anew from the flags, because random marks may hit the same entry twice and the
    // number of marks says little. With nothing unplayed, only the count is compared.
    int unplayed = 0;
    for (int i = 0; i < store.Count(); ++i) unplayed += store.Played(i) ? 0 : 1;
    ASSERT_EQ(store.UnplayedCount(), unplayed) << after;
    for (int r = 0; r < unplayed; ++r) ASSERT_EQ(store.NthUnplayed(r), NthUnplayedByScan(store, r)) << after << ", rank " << r;
}

TrackStore StoreOf(int entries) {
    TrackStore store;
    for (int i = 0; i < entries; ++i) store.Add("c:\\m\\" + std::to_string(i) + ".mp3", std::to_string(i), 1);
    return store;
}

}  // namespace

// Every change of the marks or the entries, one after another, the index
// asked after each, so that an index left stale by one of them shows.
TEST(UnplayedIndexTest, AgreesWithAScanAfterEveryKindOfChange) {
    TrackStore store = StoreOf(37);
    RandomGenerator random;
    // The order matters: 37 entries become 36 by the removal, 18 by keeping every other and 19 by
    // the append. Emptying comes last because the changes before it need entries to work on.
    const struct {
        const char* what;
        void (*change)(TrackStore&, RandomGenerator&);
    } changes[] = {
        {"marks", [](TrackStore& s, RandomGenerator& g) { for (int k = 0; k < 20; ++k) s.Mark(g.Below(s.Count())); }},
        {"unmarks", [](TrackStore& s, RandomGenerator& g) { for (int k = 0; k < 5; ++k) s.Unmark(g.Below(s.Count())); }},
        {"a removal", [](TrackStore& s, RandomGenerator& g) { s.Remove(g.Below(s.Count())); }},
        {"more marks", [](TrackStore& s, RandomGenerator& g) { for (int k = 0; k < 9; ++k) s.Mark(g.Below(s.Count())); }},
        {"a reversal", [](TrackStore& s, RandomGenerator&) {
             std::vector<int32_t> order;
             for (int i = s.Count() - 1; i >= 0; --i) order.push_back(i);
             s.Reorder(order);
         }},
        {"keeping every other", [](TrackStore& s, RandomGenerator&) {
             std::vector<int32_t> order;
             for (int i = 0; i < s.Count(); i += 2) order.push_back(i);
             s.Keep(order);
         }},
        {"an append that takes a slot's mark", [](TrackStore& s, RandomGenerator&) { s.Add("c:\\x.mp3", "x", 1); }},
        {"folding the first two together", [](TrackStore& s, RandomGenerator&) {
             std::vector<int32_t> sameAs;
             // Each element names the entry its own is the same as: 0, 0, 2, 3 and so on, so only
             // entry 1 is folded into another.
             for (int i = 0; i < s.Count(); ++i) sameAs.push_back(i == 1 ? 0 : i);
             s.Fold(sameAs);
         }},
        {"clearing the marks", [](TrackStore& s, RandomGenerator&) { s.ClearPlayedMarks(); }},
        {"a mark after the clear", [](TrackStore& s, RandomGenerator&) { s.Mark(3); }},
        {"emptying", [](TrackStore& s, RandomGenerator&) { s.Clear(); }},
    };
    for (const auto& c : changes) {
        c.change(store, random);
        ExpectIndexAgreesWithAScan(store, c.what);
    }
}

// Random play over a long list with all but three entries played picks those
// three, each once, then starts a new round with every mark cleared.
TEST(UnplayedIndexTest, RandomPlayFindsTheLastUnplayedEntriesOfALongList) {
    constexpr int kEntries = 200000;
    TrackStore store = StoreOf(kEntries);
    // The last index is among them, so the lookup has to reach the very end of the list.
    const std::set<int> left = {7, 123456, kEntries - 1};
    for (int i = 0; i < kEntries; ++i)
        if (!left.count(i)) store.Mark(i);
    RandomGenerator random;
    std::set<int> picked;
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(NextEntry(store, true, random));
        picked.insert(store.Current());
        // Marking the pick is left to the caller; unmarked, it could be drawn again.
        store.Mark(store.Current());
    }
    // Three picks fill a set of three only if none repeats.
    EXPECT_EQ(picked, left);
    EXPECT_TRUE(NextEntry(store, true, random));
    // The full count shows that the pick opening the new round is not marked yet either.
    EXPECT_EQ(store.UnplayedCount(), kEntries);
}
