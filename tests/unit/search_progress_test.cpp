/*
 * Tests how a directory search reports its progress and how it can be stopped from outside. The
 * fixture builds a small tree in memory, and the recorder passed to SearchAudioFiles notes the
 * counts at each report and answers whether to go on. The tests then compare those reports with
 * the outcome and with what reached the store.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/mem_filesystem.h"
#include "tracklist/search.h"

namespace {

// Records every report and stops at the report numbered stopAt (from 1), never when 0.
struct RecordedProgress : SearchProgress {
    std::vector<std::pair<int32_t, int32_t>> reports;  // entries, directories searched after the first
    size_t stopAt = 0;

    // The report is stored before the comparison, so the size is at least 1 here and a stopAt of 0
    // can never match.
    bool Continue(int32_t entries, uint64_t, int32_t dirsSearched) override {
        reports.emplace_back(entries, dirsSearched);
        return reports.size() != stopAt;
    }
};

// c:\s with one file, then a, b and c with two files each, c inside a.
struct SearchProgressTest : ::testing::Test {
    MemFileSystem files;
    TrackStore store;
    RecordedProgress progress;
    SearchOptions options{"c:\\s", "128", false, false, false};

    SearchProgressTest() {
        files.AddFile("c:\\s\\s.mp3", 16000);
        for (const char* dir : {"c:\\s\\a\\", "c:\\s\\b\\", "c:\\s\\a\\c\\"}) {
            files.AddFile(std::string(dir) + "1.mp3", 16000);
            files.AddFile(std::string(dir) + "2.mp3", 16000);
        }
    }
};

}  // namespace

// The order is s, a, b, then c, so the entries grow 1, 3, 5, 7. After c nothing is left to search,
// so 7 is seen in the store but not in a report.
TEST_F(SearchProgressTest, ReportsTheCountsAfterEachDirectoryButTheLast) {
    const SearchOutcome outcome = SearchAudioFiles(store, files, options, &progress);
    EXPECT_EQ(progress.reports, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {3, 1}, {5, 2}}));
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.DirHead, 3);
    EXPECT_EQ(store.Count(), 7);
}

// The second report comes after a, so two directories were read, the start and a. DirHead is 1
// because the start is not counted. The files of b and c must be missing although both directories
// were already known.
TEST_F(SearchProgressTest, AStopKeepsWhatWasFoundAndSearchesNoFurther) {
    progress.stopAt = 2;
    const int before = files.enumerationsStarted;
    const SearchOutcome outcome = SearchAudioFiles(store, files, options, &progress);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(files.enumerationsStarted - before, 2);
    EXPECT_EQ(outcome.DirHead, 1);
    ASSERT_EQ(store.Count(), 3);
    EXPECT_EQ(store.Path(0), "c:\\s\\s.mp3");
    EXPECT_EQ(store.Path(2), "c:\\s\\a\\2.mp3");
    EXPECT_EQ(store.TotalSeconds(), 3u);
}

// stopAt is 1, so a single report would be enough to stop the search and fail the test.
TEST_F(SearchProgressTest, ASearchOfOneDirectoryIsNeverAskedAndNeverStopped) {
    options.path = "c:\\s\\b";
    progress.stopAt = 1;
    const SearchOutcome outcome = SearchAudioFiles(store, files, options, &progress);
    EXPECT_TRUE(progress.reports.empty());
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(store.Count(), 2);
}

TEST(DirsSearchedTextTest, SaysWhenTheSearchWasStopped) {
    SearchOutcome outcome;
    outcome.DirHead = 12;
    EXPECT_EQ(DirsSearchedText(outcome), "12");
    outcome.stopped = true;
    EXPECT_EQ(DirsSearchedText(outcome), "12 (stopped)");
}
