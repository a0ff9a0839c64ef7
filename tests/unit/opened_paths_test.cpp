// Paths dropped on the window or named on its command line: how each is
// taken, and what the list and the boxes show after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/entry_rows.h"
#include "tracklist/opened_paths.h"

namespace {

using Rows = std::vector<std::string>;

// A form over an in-memory file system. The MP3 sizes are multiples of 16000 bytes, and each 16000
// shows as one second, so the four songs last 1, 2, 3 and 4 seconds and can be told apart in rows
// and totals.
struct OpenedPathsTest : ::testing::Test, MemForm {
    OpenedPathsTest() {
        files.AddFile("c:\\music\\one.mp3", 16000);
        files.AddFile("c:\\music\\b\\two.mp3", 32000);
        files.AddFile("d:\\other\\three.mp3", 48000);
        // The upper-case extension checks that names are matched without regard to case and are
        // still listed as written.
        files.AddFile("d:\\other\\four.MP3", 64000);
        files.AddFile("d:\\other\\cover.jpg", 100);
        files.AddFile("d:\\other\\notes.txt", 100);
        // The list names its files in an order of its own, so a test can tell whether that order
        // was kept.
        files.AddFileWithContent("d:\\lists\\mix.m3u", "d:\\other\\four.MP3\r\nc:\\music\\one.mp3\r\n");
        // A well-formed play list without entries, for the paths that lead to nothing being added.
        files.AddFileWithContent("d:\\lists\\empty.pls", "[playlist]\r\nNumberOfEntries=0\r\n");
    }

    void Open(const Rows& paths, OpenedFrom from = OpenedFrom::Drop) { form.OpenPaths(paths, from); }
    Rows Paths() const { return PathsOf(Store); }
};

}  // namespace

TEST_F(OpenedPathsTest, EachPathIsSortedByWhatBearsIt) {
    files.AddDirectory("c:\\empty");
    // A directory with a play list's name: what the path is on disk has to be asked before its
    // extension is looked at.
    files.AddDirectory("d:\\lists\\old.m3u");
    files.AddFile("c:\\music\\LOUD.M3U8", 10);
    files.AddFile("c:\\music\\Radio.PLS", 10);
    // Only the last extension counts, so the .mp3 in the middle does not make this an audio file.
    files.AddFile("c:\\music\\song.mp3.txt", 10);
    const struct {
        const char* path;
        OpenedKind kind;
    } cases[] = {
        {"c:\\music", OpenedKind::Folder},
        {"c:\\empty", OpenedKind::Folder},
        {"c:\\", OpenedKind::Folder},
        {"d:\\lists\\old.m3u", OpenedKind::Folder},  // a folder whatever its name
        {"c:\\music\\one.mp3", OpenedKind::AudioFile},
        {"d:\\other\\four.MP3", OpenedKind::AudioFile},
        {"d:\\lists\\mix.m3u", OpenedKind::Playlist},
        {"c:\\music\\LOUD.M3U8", OpenedKind::Playlist},
        {"c:\\music\\Radio.PLS", OpenedKind::Playlist},
        {"d:\\other\\cover.jpg", OpenedKind::Other},
        {"c:\\music\\song.mp3.txt", OpenedKind::Other},
        {"c:\\music\\gone.mp3", OpenedKind::Missing},
        {"c:\\nowhere", OpenedKind::Missing},
        {"q:\\", OpenedKind::Missing},
    };
    for (const auto& c : cases) EXPECT_EQ(KindOfOpened(files, c.path), c.kind) << c.path;
}

TEST_F(OpenedPathsTest, PlanKeepsTheGivenOrderAndCountsWhatItLeavesOut) {
    // The paths to leave out stand between and around the good ones, so the three steps have to
    // close up without changing their order.
    const OpenedPlan plan = PlanOpened(
        files, {"d:\\other\\cover.jpg", "d:\\lists\\mix.m3u", "c:\\gone", "c:\\music\\one.mp3", "c:\\music",
                "d:\\other\\notes.txt"});
    // An assertion, because the lines below index into the steps.
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].kind, OpenedKind::Playlist);
    EXPECT_EQ(plan.steps[0].path, "d:\\lists\\mix.m3u");
    EXPECT_EQ(plan.steps[1].kind, OpenedKind::AudioFile);
    EXPECT_EQ(plan.steps[2].kind, OpenedKind::Folder);
    // Files of no use are only counted, here the picture and the text file, while a missing path
    // is kept by name for the message.
    EXPECT_EQ(plan.others, 2);
    EXPECT_EQ(plan.missing, Rows{"c:\\gone"});
}

TEST_F(OpenedPathsTest, MessagesNameWhatWasLeftOutInTheSingularForOne) {
    // The number decides both the noun and the verb, and the origin decides how the items are
    // described. Zero gives an empty text, which means there is nothing to tell.
    const struct {
        int others;
        OpenedFrom from;
        const char* text;
    } cases[] = {
        {0, OpenedFrom::Drop, ""},
        {1, OpenedFrom::Drop, "1 dropped item was left out: it is neither a folder, an MP3 file nor a play list."},
        {2, OpenedFrom::Drop, "2 dropped items were left out: they are neither folders, MP3 files nor play lists."},
        {1, OpenedFrom::CommandLine,
         "1 item of the command line was left out: it is neither a folder, an MP3 file nor a play list."},
        {3, OpenedFrom::CommandLine,
         "3 items of the command line were left out: they are neither folders, MP3 files nor play lists."},
    };
    for (const auto& c : cases) EXPECT_EQ(OthersMessage(c.others, c.from), c.text) << c.others;
    // No missing paths likewise give an empty text.
    EXPECT_EQ(MissingMessage({}), "");
    EXPECT_EQ(MissingMessage({"c:\\gone"}), "This path does not exist:\nc:\\gone");
    EXPECT_EQ(MissingMessage({"c:\\gone", "d:\\x.mp3"}), "These paths do not exist:\nc:\\gone\nd:\\x.mp3");
}

TEST_F(OpenedPathsTest, AFolderTwoFilesAndAListAreTakenInOrderTheFirstReplacingTheList) {
    // This entry is there to be replaced. If the second call added to the list instead, there
    // would be a seventh row in front.
    Open({"d:\\other\\three.mp3"});
    Open({"c:\\music", "d:\\other\\three.mp3", "d:\\other\\four.MP3", "d:\\lists\\mix.m3u"});
    // The folder gives its own file before the one in its subfolder. A file named directly and
    // again by the play list is listed twice: duplicates are kept.
    EXPECT_EQ(Paths(), (Rows{"c:\\music\\one.mp3", "c:\\music\\b\\two.mp3", "d:\\other\\three.mp3",
                             "d:\\other\\four.MP3", "d:\\other\\four.MP3", "c:\\music\\one.mp3"}));
    // Rows show the folder in upper case but the file name as it is on disk.
    EXPECT_EQ(ListBox1.Rows(), (Rows{"C:\\MUSIC\\one.mp3 [00:01]", "C:\\MUSIC\\B\\two.mp3 [00:02]",
                                     "D:\\OTHER\\three.mp3 [00:03]", "D:\\OTHER\\four.MP3 [00:04]",
                                     "D:\\OTHER\\four.MP3 [00:04]", "C:\\MUSIC\\one.mp3 [00:01]"}));
    // Six entries of 1 + 2 + 3 + 4 + 4 + 1 = 15 seconds.
    EXPECT_EQ(Label1.Text(), "6 [00:00:15]");
    EXPECT_EQ(Label4.Text(), "1");
    EXPECT_EQ(ListBox1.ItemIndex(), 0);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(OpenedPathsTest, WhatReplacesOrAddsFollowsAddMp3) {
    // With Add MP3 off, the first path that yields entries replaces the list and later ones add to
    // it; with it on, the first adds too. Opening the same folder twice therefore leaves two
    // entries with the box off, and opening it once does so with the box on.
    const struct {
        Rows paths;
        bool addMp3;
        Rows expected;
    } cases[] = {
        {{"d:\\other\\four.MP3"}, false, {"d:\\other\\four.MP3"}},
        {{"d:\\other\\four.MP3"}, true, {"c:\\music\\b\\two.mp3", "d:\\other\\four.MP3"}},
        {{"d:\\lists\\mix.m3u"}, false, {"d:\\other\\four.MP3", "c:\\music\\one.mp3"}},
        {{"c:\\music\\b", "c:\\music\\b"}, false, {"c:\\music\\b\\two.mp3", "c:\\music\\b\\two.mp3"}},
        {{"c:\\music\\b"}, true, {"c:\\music\\b\\two.mp3", "c:\\music\\b\\two.mp3"}},
        // A play list that names nothing leaves the list to the next path to replace.
        {{"d:\\lists\\empty.pls", "d:\\other\\three.mp3"}, false, {"d:\\other\\three.mp3"}},
    };
    for (const auto& c : cases) {
        // Starts each case from one known entry. The box must be off here, or what the previous
        // case left would stay in the list.
        Open({"c:\\music\\b\\two.mp3"});
        CheckBox10.UserSets(c.addMp3);
        Open(c.paths);
        // Turned off again for the opening that starts the next case.
        CheckBox10.UserSets(false);
        EXPECT_EQ(Paths(), c.expected) << c.paths[0] << (c.addMp3 ? " with Add MP3" : "");
    }
}

TEST_F(OpenedPathsTest, OneBoxTellsEverythingLeftOutAndOnlyOthersLeaveTheListAsItWas) {
    Open({"c:\\music\\one.mp3"});
    // Neither path yields a step, so nothing gets to replace the list even though Add MP3 is off.
    Open({"d:\\other\\cover.jpg", "d:\\other\\notes.txt"});
    EXPECT_EQ(Paths(), Rows{"c:\\music\\one.mp3"});
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0],
              "2 dropped items were left out: they are neither folders, MP3 files nor play lists.");

    // One path of each kind that adds nothing, then one good file, which still replaces the list.
    Open({"c:\\gone.mp3", "d:\\other\\cover.jpg", "d:\\lists\\empty.pls", "d:\\other\\three.mp3"},
         OpenedFrom::CommandLine);
    EXPECT_EQ(Paths(), Rows{"d:\\other\\three.mp3"});
    // The messages pile up over the test, so two means that the second opening showed a single
    // box.
    ASSERT_EQ(shell.messages.size(), 2u);
    // The parts stand in a fixed order, missing paths, other items, then the play list, with a
    // blank line between them.
    EXPECT_EQ(shell.messages[1],
              "This path does not exist:\nc:\\gone.mp3\n\n"
              "1 item of the command line was left out: it is neither a folder, an MP3 file nor a play list.\n\n"
              "No entry of the play list names a file: the list is left as it was.");
}

TEST_F(OpenedPathsTest, DroppedFilesStopAtTheListsCapacityAndSaySo) {
    files.AddDirectory("c:\\many");
    // A small store keeps the number of files needed to fill it low.
    Store = TrackStore(kSmallCapacity);
    // One file fewer than the capacity, so the folder leaves a single free place.
    for (int i = 0; i < kSmallCapacity - 1; ++i) files.AddFile("c:\\many\\" + std::to_string(i) + ".mp3", 16000);
    Open({"c:\\many", "d:\\other\\three.mp3", "d:\\other\\four.MP3"});
    EXPECT_EQ(Store.Count(), kSmallCapacity);
    // The first file after the folder takes that last place; the second one is the file counted as
    // left out.
    EXPECT_EQ(Store.Path(kSmallCapacity - 1), "d:\\other\\three.mp3");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "The list is full: 1 MP3 files were left out. The list shows what fitted.");
}
