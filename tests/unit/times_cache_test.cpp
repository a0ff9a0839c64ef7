#include <gtest/gtest.h>

#include <set>

#include "tracklist/times_cache.h"

namespace {

const char* const kHeader = "Tarvolin cache 1\n";

CachedFile Record(uint64_t size, uint64_t time, double seconds, const std::string& title = "", uint32_t day = 20000) {
    CachedFile r;
    r.size = size;
    r.writeTime = time;
    r.hasDuration = seconds >= 0;
    r.seconds = seconds >= 0 ? seconds : 0;
    r.title = title;
    r.artist = title.empty() ? "" : "Artist";
    r.seenDay = day;
    return r;
}

void ExpectSame(const CachedFile* a, const CachedFile& b) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->hasDuration, b.hasDuration);
    EXPECT_EQ(a->seconds, b.seconds);
    EXPECT_EQ(a->title, b.title);
    EXPECT_EQ(a->artist, b.artist);
}

}  // namespace

TEST(TimesCacheTest, RecordsComeBackExactlyWithNamesInEveryScript) {
    const std::pair<std::string, CachedFile> records[] = {
        {"c:\\music\\a.mp3", Record(1, 2, 60.0)},
        {"c:\\música\\Ελληνικά\\Русский\\日本語.flac", Record(123456789012, 133000000000000000ull, 7.3, "曲 – Τίτλος")},
        {"d:\\x\\tab and line.ogg", Record(5, 6, 0.1 + 0.2, "a\tb\nc\\d\re")},
        {"\\\\server\\share\\untimed.wma", Record(7, 8, -1)},
        {"c:\\odd\\3.4996.mp3", Record(9, 10, 3.4996000000000001)},
    };
    TimesCache cache;
    for (const auto& [path, record] : records) cache.Put(path, record);
    const std::string bytes = cache.ToBytes([](const std::string&) { return false; }, 20000);
    EXPECT_EQ(bytes.compare(0, 17, kHeader), 0);
    TimesCache read = TimesCache::FromBytes(bytes);
    EXPECT_EQ(read.Size(), std::size(records));
    EXPECT_FALSE(read.Changed());
    for (const auto& [path, record] : records) {
        SCOPED_TRACE(path);
        ExpectSame(read.Find(path, record.size, record.writeTime, 20001), record);
    }
    EXPECT_NE(read.Find("C:\\MUSIC\\A.MP3", 1, 2, 20001), nullptr) << "paths compare without regard to case";
}

TEST(TimesCacheTest, AFileOfAnotherSizeOrTimeHasNoRecord) {
    TimesCache cache;
    cache.Put("c:\\a.mp3", Record(100, 200, 5));
    EXPECT_EQ(cache.Find("c:\\a.mp3", 101, 200, 1), nullptr);
    EXPECT_EQ(cache.Find("c:\\a.mp3", 100, 201, 1), nullptr);
    EXPECT_EQ(cache.Find("c:\\b.mp3", 100, 200, 1), nullptr);
    ExpectSame(cache.Find("c:\\a.mp3", 100, 200, 1), Record(100, 200, 5));
}

// A damaged line is as if it were not there; the lines around it stay. (A
// backslash is written twice, so that a title may hold a tab or a line end.)
TEST(TimesCacheTest, DamagedLinesAndOtherVersionsAreLeftOut) {
    const std::string good1 = "1\t2\t60\t20000\tc:\\\\a.mp3\t\t\n";
    const std::string good2 = "3\t4\t-\t20000\tc:\\\\b.mp3\tT\tA\n";
    const char* const damaged[] = {
        "1\t2\t60\t20000\tc:\\x.mp3\t\n",           // a field short
        "1\t2\t60\t20000\tc:\\x.mp3\t\t\t\n",       // a field over
        "x\t2\t60\t20000\tc:\\x.mp3\t\t\n",         // a size that is no number
        "1\t2\tabc\t20000\tc:\\x.mp3\t\t\n",        // seconds that are none
        "1\t2\t-5\t20000\tc:\\x.mp3\t\t\n",         // seconds below 0
        "1\t2\t60\t99999999999\tc:\\x.mp3\t\t\n",   // a day past the counter
        "1\t2\t60\t20000\t\t\t\n",                  // no path
        "1\t2\t60\t20000\tc:\\x.mp3\tbad\\q\t\n",   // an escape that is none
        "99999999999999999999999\t2\t60\t1\tc:\\x\t\t\n",  // a size past 64 bits
        "\n",
    };
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        TimesCache cache = TimesCache::FromBytes(kHeader + good1 + line + good2);
        EXPECT_EQ(cache.Size(), 2u);
        EXPECT_NE(cache.Find("c:\\a.mp3", 1, 2, 1), nullptr);
        EXPECT_NE(cache.Find("c:\\b.mp3", 3, 4, 1), nullptr);
    }
    EXPECT_EQ(TimesCache::FromBytes("Tarvolin cache 0\n" + good1).Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes(good1 + good2).Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes("").Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes(kHeader + good1 + "3\t4\t-\t20000\tc:\\\\b.mp3\tT").Size(), 1u) << "a cut last line";
}

// Past the bound, the records of files in no list and not seen for 90 days go
// first, then the least recently seen.
TEST(TimesCacheTest, TheBoundDropsStaleRecordsFirstThenTheOldest) {
    const uint32_t today = 20000;
    TimesCache cache;
    const size_t extra = 10;
    for (size_t i = 0; i < TimesCache::kMostRecords + extra; ++i)
        cache.Put("c:\\" + std::to_string(i), Record(i, i, 1, "", today - static_cast<uint32_t>(i % 50)));
    cache.Put("c:\\listed-but-old", Record(1, 1, 1, "", today - 1000));
    for (int i = 0; i < 4; ++i) cache.Put("c:\\stale" + std::to_string(i), Record(1, 1, 1, "", today - 91 - i));
    cache.Put("c:\\recent-but-oldest", Record(1, 1, 1, "", today - 90));
    const std::string bytes = cache.ToBytes([](const std::string& p) { return p == "c:\\listed-but-old"; }, today);
    TimesCache read = TimesCache::FromBytes(bytes);
    EXPECT_EQ(read.Size(), TimesCache::kMostRecords);
    EXPECT_NE(read.Find("c:\\listed-but-old", 1, 1, today), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.Find("c:\\stale" + std::to_string(i), 1, 1, today), nullptr);
    EXPECT_EQ(read.Find("c:\\recent-but-oldest", 1, 1, today), nullptr);
    // 16 records go in all: the 4 stale, the oldest of the recent, and 11 of the 2,000 seen 49 days ago.
    int oldestKept = 0;
    for (size_t i = 49; i < TimesCache::kMostRecords + extra; i += 50)
        oldestKept += read.Find("c:\\" + std::to_string(i), i, i, today) != nullptr;
    EXPECT_EQ(oldestKept, 2000 - 11);
}
