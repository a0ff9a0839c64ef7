#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tracklist/store.h"

// An entry given up to the store is listed as a copied one would be, whether
// its slot held a longer text from an earlier list, a shorter one or none.
TEST(TrackStore, AnEntryGivenUpIsListedAsACopiedOne) {
    const std::string earlier(100, 'x');
    TrackStore copied, given;
    for (TrackStore* store : {&copied, &given}) {
        store->Add(earlier, earlier, 1);
        store->Add("c:\\a.mp3", "a.mp3 [00:01]", 1);
        store->StartList(false);
    }
    const std::pair<std::string, std::string> entries[] = {
        {"c:\\short.mp3", "short.mp3 [00:02]"}, {"c:\\" + earlier + ".mp3", earlier + ".mp3 [00:03]"},
        {"c:\\new.mp3", "new.mp3 [00:04]"}};
    uint64_t seconds = 2;
    for (const auto& [path, text] : entries) {
        copied.Add(path, text, seconds);
        given.Add(std::string(path), std::string(text), seconds++);
    }
    ASSERT_EQ(given.Count(), 3);
    EXPECT_EQ(given.TotalSeconds(), copied.TotalSeconds());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(given.Path(i), entries[i].first);
        EXPECT_EQ(given.Text(i), entries[i].second);
        EXPECT_EQ(given.Seconds(i), copied.Seconds(i));
    }
}

// A played entry's row gets the marker once: not again when its text already ends in one.
TEST(TrackStore, MarkingPutsTheMarkerBehindARowOnce) {
    TrackStore store;
    store.Add("c:\\a.mp3", "a.mp3 [00:01]", 1);
    store.Add("c:\\b.mp3", std::string("b.mp3 [00:01]") + PlayedMarker, 1);
    for (int i = 0; i < 2; ++i) {
        store.Mark(i);
        store.Mark(i);
    }
    EXPECT_EQ(store.Rows(), (std::vector<std::string>{std::string("a.mp3 [00:01]") + PlayedMarker,
                                                      std::string("b.mp3 [00:01]") + PlayedMarker}));
    EXPECT_TRUE(store.Played(0));
    EXPECT_TRUE(store.Played(1));
}
