// "Remove duplicates": which entries name the same file, and what the list keeps.
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"
#include "tracklist/duplicates.h"
#include "tracklist/next_entry.h"
#include "tracklist/playlist/playlist_paths.h"
#include "tracklist/text.h"

namespace {

using Paths = std::vector<std::string>;

// The form, its store and its controls come from MemForm. gtest builds a new fixture for each
// test, so every test fills its own list.
struct DuplicatesTest : ::testing::Test, MemForm {
    // Entries of 1, 2, 3 ... seconds, as a search adds them.
    void Entries(const Paths& paths) {
        // Each entry has a different length, so a total tells which entries are left and not just
        // how many. The row text holds one digit for the seconds, which limits a list to nine
        // entries.
        for (size_t i = 0; i < paths.size(); ++i)
            Store.Add(paths[i], paths[i] + " [00:0" + std::to_string(i + 1) + "]", i + 1);
        Store.DropRowMarkers();
        // The list box and the label take their counts from the store, so they are set after the
        // entries are in.
        ListBox1.Show(ListBox1Rows, Store.Count());
        Label1.SetText(ListSummary(Store.Count(), Store.TotalSeconds()));
    }
};

}  // namespace

TEST(RemoveDuplicates, TheSameFileInAnyCaseAndThroughDotsKeepsItsFirstEntry) {
    // The entry kept is the first one as it was written, not its resolved form: c:\m\x\..\a.mp3
    // stays although the plainer c:\m\a.mp3 comes later.
    const struct {
        const char* what;
        Paths paths;
        Paths kept;
    } cases[] = {
        {"letter case", {"c:\\m\\a.mp3", "C:\\M\\A.MP3", "c:\\m\\b.mp3"}, {"c:\\m\\a.mp3", "c:\\m\\b.mp3"}},
        {"dots", {"c:\\m\\x\\..\\a.mp3", "c:\\m\\.\\b.mp3", "c:\\m\\a.mp3", "c:\\M\\B.mp3"},
         {"c:\\m\\x\\..\\a.mp3", "c:\\m\\.\\b.mp3"}},
        {"three copies, the first later in the list", {"c:\\b.mp3", "c:\\a.mp3", "c:\\A.mp3", "c:\\b.mp3", "c:\\a.MP3"},
         {"c:\\b.mp3", "c:\\a.mp3"}},
        {"same name, other folders or drives", {"c:\\m\\a.mp3", "c:\\n\\a.mp3", "d:\\m\\a.mp3", "\\\\s\\m\\a.mp3"},
         {"c:\\m\\a.mp3", "c:\\n\\a.mp3", "d:\\m\\a.mp3", "\\\\s\\m\\a.mp3"}},
        {"a share in any case", {"\\\\Srv\\Music\\a.mp3", "\\\\srv\\music\\a.mp3"}, {"\\\\Srv\\Music\\a.mp3"}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        TrackStore store;
        for (const std::string& path : c.paths) store.Add(path, path, 1);
        const DuplicatesRemoved outcome = RemoveDuplicates(store);
        EXPECT_EQ(PathsOf(store), c.kept) << c.what;
        EXPECT_EQ(outcome.removed, static_cast<int>(c.paths.size() - c.kept.size())) << c.what;
        // Every entry was added with 1 second, so the total must equal the number of entries left.
        EXPECT_EQ(store.TotalSeconds(), outcome.removed > 0 ? c.kept.size() : c.paths.size()) << c.what;
    }
}

// The paths that need no working out are compared where they are.
TEST(RemoveDuplicates, APathIsTakenAsItIsExactlyWhenResolvingItChangesNothing) {
    // The expected value is worked out by ResolveEntryPath itself: a path counts as resolved
    // exactly when resolving it against an empty base returns it unchanged. If IsResolvedPath said
    // yes too often, two spellings of one file would be compared as they are and both kept.
    for (const char* path : {"c:\\m\\a.mp3", "c:\\", "c:", "c:a.mp3", "c:\\m\\", "c:\\m\\\\a.mp3", "c:\\.\\a.mp3",
                             "c:\\m\\..\\a.mp3", "c:\\m\\...\\a.mp3", "c:\\m\\.a", "c:/m/a.mp3", "\\\\srv\\share\\a.mp3",
                             "\\\\srv\\share", "\\\\srv", "\\m\\a.mp3", "\\", "m\\a.mp3", "a.mp3", "", ".", "..\\a",
                             "m\\.", "\\\\srv\\share\\..\\x"})
        EXPECT_EQ(IsResolvedPath(path), ResolveEntryPath(path, std::string()) == path) << path;
}

TEST_F(DuplicatesTest, KeepsMarksCurrentEntryAndSelectionAndTheSummaryShowsTheNewTotal) {
    Entries({"c:\\m\\a.mp3", "c:\\m\\b.mp3", "C:\\M\\A.mp3", "c:\\m\\c.mp3", "c:\\m\\x\\..\\b.mp3"});
    Store.Mark(1);                 // b played
    Store.Mark(2);                 // a's copy played: random play is not to pick a again
    Store.SelectCurrent(4);        // b's copy playing
    ListBox1.SetItemIndex(3);           // c selected
    form.RemoveDuplicatesClick();
    EXPECT_EQ(PathsOf(Store), (Paths{"c:\\m\\a.mp3", "c:\\m\\b.mp3", "c:\\m\\c.mp3"}));
    EXPECT_EQ(ListBox1.Rows(), (Paths{"c:\\m\\a.mp3 [00:01]", "c:\\m\\b.mp3 [00:02]", "c:\\m\\c.mp3 [00:04]"}));
    // The first a was never marked; it takes over the mark of its removed copy.
    EXPECT_TRUE(Store.Played(0));
    EXPECT_TRUE(Store.Played(1));
    EXPECT_FALSE(Store.Played(2));
    // The current entry moves from the removed index 4 to the b that was kept.
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(Store.CurrentPath(), "c:\\m\\x\\..\\b.mp3") << "the file the player holds";
    // The selection stays on c, which moves from 3 to 2 because one entry before it is gone.
    EXPECT_EQ(ListBox1.ItemIndex(), 2);
    // The entries of 1, 2 and 4 seconds are left, 7 in all.
    EXPECT_EQ(Label1.Text(), "3 [00:00:07]");
    EXPECT_EQ(shell.messages, Paths{"2 duplicate entries were removed."});

    // Random play goes on with the one entry not yet played.
    for (int i = 0; i < 5; ++i) {
        // Each round starts again from a. One draw could reach c by chance, so five are made.
        Store.SelectCurrent(0);
        NextEntry(Store, true, random);
        EXPECT_EQ(Store.Current(), 2);
    }
}

TEST_F(DuplicatesTest, NoneToRemoveSaysSoAndChangesNothing) {
    Entries({"c:\\m\\a.mp3", "c:\\m\\b.mp3"});
    Store.SelectCurrent(1);
    ListBox1.SetItemIndex(0);
    // The store's own total is 3 seconds, so the 9 shown here would change if the label were
    // written again.
    Label1.SetText("2 [00:00:09]");  // as a restored list shows the file's total
    // Fired as an event, not called directly, so the button's link to its handler is tested as
    // well.
    events.Fire(control_id::RemoveDuplicatesButton, FormEvent::Click);
    EXPECT_EQ(PathsOf(Store), (Paths{"c:\\m\\a.mp3", "c:\\m\\b.mp3"}));
    EXPECT_EQ(Store.Current(), 1);
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_EQ(Label1.Text(), "2 [00:00:09]");
    EXPECT_EQ(shell.messages, Paths{"No file is in the list twice: nothing was removed."});
    form.Button8Click();
    form.RemoveDuplicatesClick();
    EXPECT_EQ(shell.messages.back(), "No file is in the list twice: nothing was removed.");
}

TEST_F(DuplicatesTest, ARestoredListCountsItsOwnSeconds) {
    // The two totals below make a 2 seconds long and b 3: with a in the list twice the sum is 7,
    // and 5 once its copy is removed.
    files.AddFile("c:\\m\\a.mp3", 32000);
    files.AddFile("c:\\m\\b.mp3", 48000);
    files.AddFileWithContent("c:\\tarvolin\\MP3.CFG", "c:\\m\\a.mp3B\r\nc:\\m\\b.mp3A\r\nC:\\M\\A.MP3B\r\nBBBB12800000\r\n");
    form.LoadState();
    EXPECT_EQ(Label1.Text(), "3 [00:00:07]");
    form.RemoveDuplicatesClick();
    EXPECT_EQ(Label1.Text(), "2 [00:00:05]");
    // The entry removed was the third, so b keeps index 1 and its mark.
    EXPECT_TRUE(Store.Played(1));
}
