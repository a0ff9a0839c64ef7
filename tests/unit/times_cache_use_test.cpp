// The times cache in use: a restart and a repeated search open no file whose
// record holds, a file changed since is read again, and a damaged cache
// changes no result.
#include <gtest/gtest.h>

#include "tests/support/mem_form.h"
#include "tests/support/mp3_builders.h"

namespace {

using Rows = std::vector<std::string>;

struct TimesCacheUseTest : ::testing::Test, MemForm {
    // Runs before each test, so each starts with a finished search. Both boxes are set first
    // because the search has to run with them: the FLAC file is in the expected rows only as part
    // of all audio.
    void SetUp() override {
        files.AddFileWithContent("c:\\music\\a.mp3", mp3bytes::InfoFile(384));   // 10.03 s
        files.AddFileWithContent("c:\\music\\b.mp3", mp3bytes::InfoFile(2297));  // 60.00 s
        files.AddFileWithContent("c:\\music\\c.flac", std::string("fLaC") + std::string(40, '\0'));  // no length
        ExactTimesBox.UserSets(true);  // Exact times
        AllAudioBox.UserSets(true);  // All audio
        Search();
    }

    void Search() {
        Edit1.SetText("c:\\music");
        form.Button1Click();
    }

    // Exit, then a new window over the same files; the files it opened starting.
    std::pair<std::unique_ptr<MemForm>, int> ExitAndCountOpened() {
        // The new window's counter goes on from this one's. Taken before the exit, the difference
        // covers files opened while leaving as well as while starting.
        const int before = files.sourcesOpened;
        std::unique_ptr<MemForm> next = ExitAndRestart();
        const int opened = next->files.sourcesOpened - before;
        return {std::move(next), opened};
    }
};

const Rows kRows = {"C:\\MUSIC\\a.mp3 [00:10]", "C:\\MUSIC\\b.mp3 [01:00]", "C:\\MUSIC\\c.flac [00:00]"};

}  // namespace

TEST_F(TimesCacheUseTest, ARestartOpensNoUnchangedFileAndShowsTheSameList) {
    ASSERT_EQ(ListBox1.Rows(), kRows);
    auto [next, opened] = ExitAndCountOpened();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(next->ListBox1.Rows(), kRows);
    EXPECT_EQ(next->Label1.Text(), Label1.Text());
}

TEST_F(TimesCacheUseTest, AFileChangedSinceIsReadAgain) {
    // This comes before any file changes, so what is saved describes the old files.
    form.Button5Click();
    struct Change {
        const char* name;
        std::function<void(MemFileSystem&)> change;
        const char* row;
    };
    // 1148 is about half of 2297, so the row must go from 01:00 to 00:30; a stale record would
    // still show the minute.
    const Change changes[] = {
        {"another size", [](MemFileSystem& f) { f.AddFileWithContent("c:\\music\\b.mp3", mp3bytes::InfoFile(1148)); },
         "C:\\MUSIC\\b.mp3 [00:30]"},
        {"the same size written again", [](MemFileSystem& f) { f.AddFileWithContent("c:\\music\\b.mp3", mp3bytes::InfoFile(2297)); },
         "C:\\MUSIC\\b.mp3 [01:00]"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(files);
        const int before = files.sourcesOpened;
        std::unique_ptr<MemForm> next = Restarted();
        // Exactly one file is opened: the changed one is read, while the records of the other two
        // still hold.
        EXPECT_EQ(next->files.sourcesOpened - before, 1);
        EXPECT_EQ(next->ListBox1.Rows()[1], c.row);
        next->form.Button5Click();
        // The next round goes on from this window's files, open counter and settings, so its count
        // does not include the opens of this round.
        files = next->files;
        ini = next->ini;
    }
}

TEST_F(TimesCacheUseTest, ASecondSearchOfTheSameTreeOpensNoFile) {
    const int before = files.sourcesOpened;
    Search();
    EXPECT_EQ(files.sourcesOpened, before);
    EXPECT_EQ(ListBox1.Rows(), kRows);
    files.AddFileWithContent("c:\\music\\a.mp3", mp3bytes::InfoFile(384));  // written again: a new time
    Search();
    // A record is matched by size and write time, not by content, so the same bytes written again
    // still cost one open, and the two untouched files cost none.
    EXPECT_EQ(files.sourcesOpened, before + 1);
}

// The damage ranges from an empty file and an unknown header to a file cut in half and valid
// headers followed by broken lines and stray bytes. Each must leave the same rows and summary and
// bring up no message or error.
TEST_F(TimesCacheUseTest, ADamagedOrMissingCacheChangesNoResult) {
    form.Button5Click();
    const std::string written = files.Content("c:\\tarvolin\\Tarvolin.cache");
    const std::string damaged[] = {
        "", "Tarvolin cache 9\n", written.substr(0, written.size() / 2),
        "Tarvolin cache 1\n1\t2\tx\n\t\t\t\t\t\t\n" + std::string(300, '\xff'),
        "Tarvolin cache 2\n1\t2\tx\n" + std::string(11, '\t') + "\n" + std::string(300, '\xff'),
    };
    for (const std::string& bytes : damaged) {
        // Every round overwrites the same path, so no damage is left over from the round before.
        files.AddFileWithContent("c:\\tarvolin\\Tarvolin.cache", bytes);
        std::unique_ptr<MemForm> next = Restarted();
        EXPECT_EQ(next->ListBox1.Rows(), kRows);
        EXPECT_EQ(next->Label1.Text(), Label1.Text());
        EXPECT_TRUE(next->shell.messages.empty());
        EXPECT_TRUE(next->shell.errors.empty());
    }
    // With no cache file at all, the rows must still be the same.
    files.Remove("c:\\tarvolin\\Tarvolin.cache");
    EXPECT_EQ(Restarted()->ListBox1.Rows(), kRows);
}

TEST_F(TimesCacheUseTest, ACacheThatCannotBeWrittenSaysNothing) {
    files.SetReadOnlyDirectory("c:\\tarvolin");
    // The new file gives the search a record the cache did not hold, so there is something to
    // write when the folder refuses it.
    files.AddFileWithContent("c:\\music\\d.mp3", mp3bytes::InfoFile(384));
    Search();
    // Counted after the search, so that only a message from the failed write could raise the
    // number.
    const size_t told = shell.messages.size();  // the search's own box: the FLAC file could not be timed
    form.AfterEvent();
    EXPECT_EQ(shell.messages.size(), told);
    EXPECT_TRUE(shell.errors.empty());
    // A failed write must leave the cache marked as changed; if the mark were cleared, the new
    // record might never reach the disk.
    EXPECT_TRUE(Cache.Changed()) << "the records wait for the next write";
}
