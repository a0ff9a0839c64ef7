#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/support/audio_builders.h"
#include "tests/support/mem_filesystem.h"
#include "tracklist/cached_info.h"
#include "platform/text_path.h"
#include "tracklist/times_cache.h"

namespace {

const char* const kHeader = "Tarvolin cache 2\n";
const char* const kVersion1Header = "Tarvolin cache 1\n";

// A record whose tags all hold `title`, or its variants (none for an empty title).
CachedFile Record(uint64_t size, uint64_t time, double seconds, const std::string& title = "", uint32_t day = 20000) {
    CachedFile r;
    r.size = size;
    r.writeTime = time;
    r.hasDuration = seconds >= 0;
    r.seconds = seconds >= 0 ? seconds : 0;
    if (!title.empty()) r.tags = {title, "Artist", title + " album", "Various", "Genre\t2", "1994", "3"};
    r.seenDay = day;
    return r;
}

// The fields of a record's tags when it has none.
const std::string kNoTags(kTagFieldCount, '\t');

std::string EscapedPath(const std::string& path) {
    std::string escaped;
    for (const char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

void ExpectSame(const CachedFile* a, const CachedFile& b) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->hasDuration, b.hasDuration);
    EXPECT_EQ(a->seconds, b.seconds);
    for (const TagField field : kTagFields) EXPECT_EQ(TagText(a->tags, field), TagText(b.tags, field));
    EXPECT_EQ(a->wholeTags, b.wholeTags);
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
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\t'), 11 * 5) << "twelve fields a record";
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
        "1\t2\t60\t20000\tc:\\x.mp3\t\n",           // a field short of version 1's seven
        "1\t2\t60\t20000\tc:\\x.mp3\t\t\t\n",       // a field over them
        "1\t2\t60\t20000\tc:\\x.mp3\tT\tA\tL\tB\tG\tY\n",        // a field short of version 2's twelve
        "1\t2\t60\t20000\tc:\\x.mp3\tT\tA\tL\tB\tG\tY\tN\tX\n",  // a field over them
        "1\t2\t60\t20000\tc:\\x.mp3\tT\tA\tL\\q\tB\tG\tY\tN\n",  // an escape that is none in the album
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
    EXPECT_EQ(TimesCache::FromBytes("Tarvolin cache 3\n" + good1).Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes(good1 + good2).Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes("").Size(), 0u);
    EXPECT_EQ(TimesCache::FromBytes(kHeader + good1 + "3\t4\t-\t20000\tc:\\\\b.mp3\tT").Size(), 1u) << "a cut last line";
}

// Past the bound, the records of files in no list and not seen for 90 days go
// first, then the least recently seen.
TEST(TimesCacheTest, TheBoundDropsStaleRecordsFirstThenTheOldest) {
    const uint32_t today = 20000;
    TimesCache cache;
    const size_t most = 1000, extra = 10;
    for (size_t i = 0; i < most + extra; ++i)
        cache.Put("c:\\" + std::to_string(i), Record(i, i, 1, "", today - static_cast<uint32_t>(i % 50)));
    cache.Put("c:\\listed-but-old", Record(1, 1, 1, "", today - 1000));
    for (int i = 0; i < 4; ++i) cache.Put("c:\\stale" + std::to_string(i), Record(1, 1, 1, "", today - 91 - i));
    cache.Put("c:\\recent-but-oldest", Record(1, 1, 1, "", today - 90));
    const std::string bytes =
        cache.ToBytes([](const std::string& p) { return p == "c:\\listed-but-old"; }, today, most);
    TimesCache read = TimesCache::FromBytes(bytes);
    EXPECT_EQ(read.Size(), most);
    EXPECT_NE(read.Find("c:\\listed-but-old", 1, 1, today), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.Find("c:\\stale" + std::to_string(i), 1, 1, today), nullptr);
    EXPECT_EQ(read.Find("c:\\recent-but-oldest", 1, 1, today), nullptr);
    // 16 records go in all: the 4 stale, the oldest of the recent, and 11 of the 20 seen 49 days ago.
    int oldestKept = 0;
    for (size_t i = 49; i < most + extra; i += 50)
        oldestKept += read.Find("c:\\" + std::to_string(i), i, i, today) != nullptr;
    EXPECT_EQ(oldestKept, 20 - 11);
}

// A cache of version 1 kept the title and artist alone: its records are read,
// written back in their own shape beside records of every tag, and count as
// lacking the other tags.
TEST(TimesCacheTest, AnOlderCacheIsReadAndItsRecordsStayWithoutTheOtherTags) {
    const std::string older = "5\t6\t7.25\t19000\tc:\\\\old.mp3\tOld\\ttitle\tOld artist\n";
    TimesCache cache = TimesCache::FromBytes(kVersion1Header + older);
    ASSERT_EQ(cache.Size(), 1u);
    CachedFile expected = Record(5, 6, 7.25);
    expected.tags.Title = "Old\ttitle";
    expected.tags.Artist = "Old artist";
    expected.wholeTags = false;
    ExpectSame(cache.Find("c:\\old.mp3", 5, 6, 19000), expected);

    cache.Put("c:\\new.flac", Record(1, 2, 3, "New", 19000));
    const std::string bytes = cache.ToBytes([](const std::string&) { return false; }, 19000);
    EXPECT_EQ(bytes.compare(0, 17, kHeader), 0);
    EXPECT_NE(bytes.find("\n" + older), std::string::npos) << bytes;
    TimesCache again = TimesCache::FromBytes(bytes);
    ExpectSame(again.Find("c:\\old.mp3", 5, 6, 19000), expected);
    ExpectSame(again.Find("c:\\new.flac", 1, 2, 19000), Record(1, 2, 3, "New"));
    EXPECT_EQ(again.ToBytes([](const std::string&) { return false; }, 19000), bytes);

    const std::string whole = "1\t2\t3\t19000\tc:\\\\new.flac\tT\tA\tL\tB\tG\tY\tN\n";
    EXPECT_EQ(TimesCache::FromBytes(kVersion1Header + whole).Size(), 0u) << "version 1 has no records of every tag";
}

// A record of version 1 serves a caller that needs the title and artist alone;
// one that needs every tag has the file read again, and its record replaced.
TEST(TimesCacheTest, ARecordWithoutTheOtherTagsIsReadAgainWhenTheyAreNeeded) {
    using namespace audiobytes;
    MemFileSystem files;
    const std::string info = RiffChunk("INAM", "New title") + RiffChunk("IART", "New artist") + RiffChunk("IPRD", "Album");
    const std::string wav = WavFile(8000, 1.0);
    const std::string chunks = wav.substr(12) + RiffChunk("LIST", "INFO" + info);
    files.AddFileWithContent("c:\\m\\a.wav", "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks);
    FoundItem item;
    ASSERT_TRUE(files.Lookup("c:\\m\\a.wav", item));
    TimesCache cache = TimesCache::FromBytes(kVersion1Header + std::to_string(item.Size) + "\t" +
                                             std::to_string(item.LastWrite) + "\t1\t20000\tc:\\\\m\\\\a.wav\tOld\tOld artist\n");
    struct Use {
        bool wholeTags;
        int opens;  // the files opened for it
        const char* title;
        const char* album;
    };
    const Use uses[] = {
        {false, 0, "Old", ""},
        {true, 1, "New title", "Album"},
        {true, 0, "New title", "Album"},   // the record read is whole now
        {false, 0, "New title", "Album"},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(std::string("needs every tag: ") + (use.wholeTags ? "yes" : "no"));
        const int before = files.sourcesOpened;
        const AudioInfo read = CachedFileInfo(files, "c:\\m\\a.wav", item, {&cache, 20001, use.wholeTags});
        EXPECT_EQ(files.sourcesOpened - before, use.opens);
        EXPECT_EQ(read.Tags.Title, use.title);
        EXPECT_EQ(read.Tags.Album, use.album);
        EXPECT_TRUE(read.HasDuration);
        EXPECT_DOUBLE_EQ(read.Seconds, 1.0);
    }
    EXPECT_TRUE(cache.Find("c:\\m\\a.wav", item.Size, item.LastWrite, 20001)->wholeTags);
}

// The list's own paths, in any letter case, keep their files' records first;
// another accent is another file. The file is the one ToBytes writes for the
// same decision.
TEST(TimesCacheTest, TheListsPathsInAnyCaseKeepTheirRecordsAsToBytesDecides) {
    const std::vector<std::string> keys = {"c:\\m\\a.mp3", "c:\\m\\\xc3\xa9.mp3", "c:\\m\\b.mp3", "c:\\n\\a.mp3"};
    const struct {
        std::vector<std::string> listed;
        std::vector<std::string> kept;  // with room for two records
    } cases[] = {
        {{}, {"c:\\m\\a.mp3", "c:\\m\\\xc3\xa9.mp3"}},
        {{"C:\\M\\B.MP3"}, {"c:\\m\\b.mp3", "c:\\m\\a.mp3"}},
        {{"c:\\N\\A.mp3", "c:\\m\\\xc3\x89.mp3"}, {"c:\\n\\a.mp3", "c:\\m\\a.mp3"}},
        {{"c:\\m\\\xc3\xa9.MP3", "c:\\m\\\xc3\xa9.mp3", "c:\\m\\x.mp3"}, {"c:\\m\\\xc3\xa9.mp3", "c:\\m\\a.mp3"}},
    };
    for (const auto& c : cases) {
        TimesCache cache;
        for (size_t k = 0; k < keys.size(); ++k) cache.Put(keys[k], Record(k, k, 1, "", 20000 - static_cast<uint32_t>(k / 2)));
        std::string bytes;
        std::string_view piece;
        const FilePieces pieces = cache.ToPieces(
            c.listed.size(), [&](size_t i) -> const std::string& { return c.listed[i]; }, 20000, 2);
        while (pieces(piece)) bytes += piece;
        std::string expected = kHeader;
        for (const std::string& key : c.kept) {
            const size_t k = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
            expected += std::to_string(k) + "\t" + std::to_string(k) + "\t1\t" + std::to_string(20000 - k / 2) + "\t" +
                        EscapedPath(key) + kNoTags + "\n";
        }
        EXPECT_EQ(bytes, expected);
        const auto listed = [&](const std::string& key) {
            for (const std::string& path : c.listed)
                if (LowerCase(path) == key) return true;
            return false;
        };
        EXPECT_EQ(cache.ToBytes(listed, 20000, 2), bytes);
    }
}

// A playing time is written as "%.17g" writes it, a whole number of seconds included.
TEST(TimesCacheTest, SecondsAreWrittenAsPrintfWritesThem) {
    for (const double seconds : {0.0, 1.0, 180.0, 999999999.0, 7.3, 0.1 + 0.2, 59.999, 1e-5, 123456789.5}) {
        TimesCache cache;
        cache.Put("c:\\a.mp3", Record(1, 2, seconds));
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", seconds);
        EXPECT_EQ(cache.ToBytes([](const std::string&) { return false; }, 20000),
                  std::string(kHeader) + "1\t2\t" + text + "\t20000\tc:\\\\a.mp3" + kNoTags + "\n");
    }
}
