// A saved list brought in at start-up a slice at a time: what the times cache
// knew shows at once and each file is checked behind it, or, without the
// cache, the entries show as their files are found; a command that changes the
// list first finishes the check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tests/support/mem_form.h"
#include "tracklist/statefile/state_check.h"
#include "tracklist/text.h"

namespace {

constexpr int32_t kChunk = static_cast<int32_t>(StateCheck::kChunk);
constexpr int32_t kEntries = 2 * kChunk + 100;  // three chunks of lines
const std::string kStateFile = "c:\\tarvolin\\MP3.CFG";

std::string Song(int i) { return "c:\\m\\d" + std::to_string(i / 100) + "\\s" + std::to_string(i) + ".mp3"; }

// Every entry a file of 16,000 bytes (one second), none played, position 5.
struct StateSlicesTest : ::testing::Test {
    MemForm last;  // the run that saved the list (and, warm, the times cache)
    std::unique_ptr<MemForm> next;
    std::string saved;

    StateSlicesTest() {
        for (int i = 0; i < kEntries; ++i) {
            last.files.AddFile(Song(i), 16000);
            saved += Song(i) + "B\r\n";
        }
        saved += "ABAB12800005\r\n";
        last.files.AddFileWithContent(kStateFile, saved);
    }

    // The times cache knows every file as it is now.
    void WarmCache() {
        for (int i = 0; i < kEntries; ++i) {
            FoundItem item;
            ASSERT_TRUE(last.files.Lookup(Song(i), item));
            last.Cache.Put(Song(i), {item.Size, item.LastWrite, false, 0, {}, true, last.clock.DayNumber()});
        }
        last.listFiles.WriteCache();
    }

    // The program started over the files as they are then; each slice looks at one chunk of lines.
    void Start() {
        next = std::make_unique<MemForm>();
        next->files = last.files;
        next->clock.step = 1000;
        next->form.FormCreate();
    }

    void Tick() { next->events.Fire(control_id::LoadTimer, FormEvent::Timer); }
    void TickToTheEnd() {
        while (next->LoadTimer.Enabled()) Tick();
    }

    // The row of a song of one second, or two, shown with its upper-cased folder.
    static std::string Row(int i, int seconds = 1) {
        std::string row = Song(i);
        UpcaseDirectory(row);
        return row + EntryDuration(static_cast<uint64_t>(seconds));
    }
};

}  // namespace

// After each slice: the rows so far, their count and total, and how far the check is.
TEST_F(StateSlicesTest, EachSliceShowsTheListSoFarWithItsTotalAndProgress) {
    struct Slice {
        int32_t rows, checked;
    };
    struct Case {
        const char* name;
        bool warm;
        std::vector<Slice> slices;
    };
    const Case cases[] = {
        {"without the cache, the entries as found", false, {{kChunk, kChunk}, {2 * kChunk, 2 * kChunk}, {kEntries, kEntries}}},
        {"with the cache, every entry listed, then checked",
         true,
         {{kChunk, 0}, {2 * kChunk, 0}, {kEntries, kChunk - 100}, {kEntries, 2 * kChunk - 100}, {kEntries, kEntries}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.warm) WarmCache();
        Start();
        for (size_t s = 0; s < c.slices.size(); ++s) {
            SCOPED_TRACE("slice " + std::to_string(s + 1));
            if (s > 0) Tick();
            const Slice& slice = c.slices[s];
            EXPECT_EQ(next->ListBox1.Count(), slice.rows);
            EXPECT_EQ(next->ListBox1.Item(slice.rows - 1), Row(slice.rows - 1));
            EXPECT_EQ(next->Label1.Text(), ListSummary(slice.rows, static_cast<uint64_t>(slice.rows)));
            EXPECT_EQ(next->ListBox1.ItemIndex(), 5) << "the saved position, selected once its row is there";
            const bool done = slice.checked == kEntries;
            EXPECT_EQ(next->LoadTimer.Enabled(), !done);
            EXPECT_EQ(next->LoadNote.Text(),
                      done ? "" : "Checking files: " + std::to_string(slice.checked * 100 / kEntries) + " %");
        }
        EXPECT_TRUE(next->Button4.Enabled());
        EXPECT_TRUE(next->shell.errors.empty());
    }
}

// With the cache warm the list shows what it knew; a file gone since leaves the
// list and one changed since shows its new time, the total following, while the
// current and the selected entry stay on their files.
TEST_F(StateSlicesTest, AFileGoneOrChangedSinceUpdatesItsRowAndTheTotal) {
    WarmCache();
    last.files.Remove(Song(3));
    last.files.AddFile(Song(7), 32000);
    last.files.Remove(Song(kEntries - 1));
    Start();
    Tick();
    ASSERT_EQ(next->ListBox1.Count(), 2 * kChunk) << "listed from the cache, nothing checked yet";
    EXPECT_EQ(next->ListBox1.Item(3), Row(3));
    EXPECT_EQ(next->ListBox1.Item(7), Row(7));
    EXPECT_EQ(next->Label1.Text(), ListSummary(2 * kChunk, 2 * kChunk));
    next->ListBox1.SetItemIndex(1000);
    TickToTheEnd();
    EXPECT_EQ(next->ListBox1.Count(), kEntries - 2);
    EXPECT_EQ(next->ListBox1.Item(3), Row(4));
    EXPECT_EQ(next->ListBox1.Item(6), Row(7, 2));
    EXPECT_EQ(next->Label1.Text(), ListSummary(kEntries - 2, kEntries - 2 + 1));
    EXPECT_EQ(next->ListBox1.ItemIndex(), 999);
    EXPECT_EQ(next->ListBox1.Item(999), Row(1000));
    EXPECT_EQ(next->Store.Current(), 4);
    EXPECT_EQ(next->Store.CurrentPath(), Song(5));
}

// A command that changes the list, or Exit, finishes the check first and then
// works on the whole list.
TEST_F(StateSlicesTest, ACommandDuringTheCheckFinishesItFirst) {
    struct Command {
        const char* name;
        int button;
        int32_t rows;
        std::string row3;
    };
    const Command commands[] = {
        {"DEL of row 3", control_id::Button9, kEntries - 1, Row(4)},
        {"Sort", control_id::Button2, kEntries, Row(11)},
        {"Exit", control_id::Button5, kEntries, Row(3)},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_EQ(next->ListBox1.Count(), kChunk);
        next->ListBox1.SetItemIndex(3);
        next->events.Fire(c.button, FormEvent::Click);
        EXPECT_FALSE(next->LoadTimer.Enabled());
        EXPECT_EQ(next->LoadNote.Text(), "");
        EXPECT_EQ(next->ListBox1.Count(), c.rows);
        EXPECT_EQ(next->ListBox1.Item(3), c.row3);
    }
    EXPECT_EQ(next->files.Content(kStateFile), saved) << "Exit wrote the whole list";
}
