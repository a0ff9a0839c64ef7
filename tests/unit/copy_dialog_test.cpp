// "Copy files..." through the window on in-memory controls: the fields read,
// the copy made with its play list, the folder remembered, the questions
// asked, Esc, and the list left as it was.
#include <gtest/gtest.h>

#include "platform/text_path.h"
#include "tests/support/mem_form.h"
#include "tracklist/statefile/settings_file.h"

namespace {

// The size is enough to describe a song: its content is derived from it by ContentOf.
struct Song {
    const char* path;
    size_t bytes;
};
// Together 15000 bytes, the "15 kB" of the messages below. The third lies in a subfolder, so a
// copy into one folder differs from one that keeps the folders.
const Song kSongs[] = {{"c:\\m\\a.mp3", 5000}, {"c:\\m\\b.mp3", 7000}, {"c:\\m\\sub\\c.mp3", 3000}};

// The remainder by 7 picks the letter: 5000 gives 'c', 7000 'a' and 3000 'e', so a copy with
// another song's content is noticed.
std::string ContentOf(const Song& song) { return std::string(song.bytes, static_cast<char>('a' + song.bytes % 7)); }

// gtest builds a new fixture for each test, but the loops inside a test share one: what a round
// leaves in the files, the messages or the settings is still there in the next.
struct CopyDialogTest : ::testing::Test, MemForm {
    void SetUp() override {
        for (const Song& song : kSongs) {
            files.AddFileWithContent(song.path, ContentOf(song));
            Store.Add(song.path, FileNameOf(song.path), 10);
        }
        Store.DropRowMarkers();
        files.AddDirectory("e:\\");
        // Small chunks cut the songs into 5, 7 and 3 pieces, so that an Esc or a read error can
        // fall in the middle of a file.
        copier.chunkBytes = 1000;
    }

    // Opens the dialog; the user types the folder, numbers the names, asks
    // for an M3U, does what the test adds, and presses OK.
    void CopyNumbered(const std::string& folder, const std::function<void(MemCopyHost&)>& also = {}) {
        // The script is stored here and runs when CopyFilesClick opens the dialog, so it captures
        // by value. What the test adds comes after the common fields and before OK, which lets it
        // change any of them in time.
        copyHost.script = [=](MemCopyHost& h) {
            h.Type(h.FolderEdit, copy_id::FolderEdit, folder);
            h.Choose(h.Names, 2, 1, copy_id::KeepNames);
            h.Choose(h.Lists, 4, 1, copy_id::ListNone);
            if (also) also(h);
            h.Press(copy_id::OkButton);
        };
        form.CopyFilesClick();
    }

    std::string Ini(const char* section, const char* key) { return ini.Read(SettingsFilePath(files), section, key); }
};

}  // namespace

TEST_F(CopyDialogTest, CopiesTheListNumberedWithItsPlayListAndRemembersTheFolder) {
    CopyNumbered("e:\\car");
    EXPECT_TRUE(copyHost.closed);
    const char* const copies[] = {"e:\\car\\1 - a.mp3", "e:\\car\\2 - b.mp3", "e:\\car\\3 - c.mp3"};
    // Numbers have two digits even for three songs; the names with one digit in `copies` must not
    // appear.
    const std::string numbered[] = {"01 - a.mp3", "02 - b.mp3", "03 - c.mp3"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string target = "e:\\car\\" + numbered[i];
        ASSERT_TRUE(files.Exists(target)) << target;
        EXPECT_EQ(files.Content(target), ContentOf(kSongs[i]));
        EXPECT_NE(files.Content("e:\\car\\car.m3u").find(numbered[i]), std::string::npos);
        EXPECT_FALSE(files.Exists(copies[i]));
    }
    ASSERT_EQ(shell.messages.size(), 1u);
    // rfind from position 0 compares the beginning alone, so the text after the comma is left
    // open.
    EXPECT_EQ(shell.messages[0].rfind("3 copied (15 kB, ", 0), 0u) << shell.messages[0];
    EXPECT_EQ(Ini("Copy", "Folder"), "e:\\car");
    EXPECT_EQ(Store.Count(), 3);
    EXPECT_EQ(Store.Path(2), kSongs[2].path) << "the list does not change";

    // The same copy again: the targets now hold the same content, so they are counted as already
    // there and the copier's list stays at three.
    CopyNumbered("e:\\car");
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_NE(shell.messages[1].find("3 already there"), std::string::npos) << shell.messages[1];
    EXPECT_EQ(copier.copies.size(), 3u) << "the second copy copies nothing";
}

TEST_F(CopyDialogTest, OpensOnTheLastFolderWithItsFreeSpaceAndTheListsFolder) {
    ini.Write(SettingsFilePath(files), "Copy", "Folder", "e:\\stick");
    // Presses nothing, so the controls checked below are as the dialog set them on opening. The
    // kept folder is c:\m\, the deepest one that all three songs share.
    copyHost.script = [](MemCopyHost&) {};
    form.CopyFilesClick();
    EXPECT_EQ(copyHost.FolderEdit.Text(), "e:\\stick");
    EXPECT_EQ(copyHost.FreeSpace.Text(), "1.1 TB free");
    EXPECT_EQ(copyHost.KeptBelowEdit.Text(), "c:\\m\\");
    EXPECT_TRUE(copyHost.Names[0].Checked());
    EXPECT_TRUE(copyHost.Folders[0].Checked());
    EXPECT_TRUE(copyHost.Lists[0].Checked());
    EXPECT_TRUE(copyHost.Amounts[0].Checked());
    EXPECT_FALSE(copyHost.KeptBelowEdit.Enabled()) << "FOLDER counts only while the folders are kept";
    EXPECT_FALSE(copyHost.DeviceSizeEdit.Enabled()) << "a device's size counts only while the copy is fitted";

    // Opened a second time, now with the free space unknown and with the second choice of the
    // folders and the third of the amounts, which enable the two edits.
    copier.spaceKnown = false;
    copyHost.script = [](MemCopyHost& h) {
        h.Choose(h.Folders, 2, 1, copy_id::OneFolder);
        h.Choose(h.Amounts, 3, 2, copy_id::AmountAll);
    };
    form.CopyFilesClick();
    EXPECT_EQ(copyHost.FreeSpace.Text(), "The drive's free space is not known");
    EXPECT_TRUE(copyHost.KeptBelowEdit.Enabled());
    EXPECT_TRUE(copyHost.DeviceSizeEdit.Enabled());
}

TEST_F(CopyDialogTest, FieldsThatAskForNoCopySayWhyAndKeepTheDialogOpen) {
    const struct {
        const char* folder;
        int amount;
        const char* size;
        const char* status;
    } cases[] = {
        {"", 0, "", "Type or pick the folder to copy the files to."},
        {"e:\\car", 1, "4 gigs", "\"gigs\" is no unit of size: use B, kB, MB, GB, TB, KiB, MiB, GiB or TiB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Capturing by reference is enough here, as the dialog runs inside CopyFilesClick while
        // `c` is still alive.
        copyHost.script = [&](MemCopyHost& h) {
            h.Type(h.FolderEdit, copy_id::FolderEdit, c.folder);
            h.Choose(h.Amounts, 3, c.amount, copy_id::AmountAll);
            h.Type(h.DeviceSizeEdit, copy_id::DeviceSizeEdit, c.size);
            h.Press(copy_id::OkButton);
        };
        form.CopyFilesClick();
        EXPECT_FALSE(copyHost.closed);
        EXPECT_EQ(copyHost.Status.Text(), c.status);
        EXPECT_TRUE(copier.copies.empty());
        // A folder is remembered once a copy is accepted, not when it is merely typed.
        EXPECT_FALSE(ini.Has(SettingsFilePath(files), "Copy", "Folder"));
    }
}

TEST_F(CopyDialogTest, OnlyWhatFitsTheTypedSizeGoes) {
    CopyNumbered("e:\\car", [](MemCopyHost& h) {
        h.Choose(h.Amounts, 3, 1, copy_id::AmountAll);
        // The songs' 15 kB of bytes alone would fit in 25 kB; the third stays out because each
        // file is counted in whole clusters.
        h.Type(h.DeviceSizeEdit, copy_id::DeviceSizeEdit, "25 kB");
    });
    EXPECT_TRUE(files.Exists("e:\\car\\01 - a.mp3"));
    EXPECT_TRUE(files.Exists("e:\\car\\02 - b.mp3"));
    EXPECT_FALSE(files.Exists("e:\\car\\03 - c.mp3")) << "the third's clusters pass the size";
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("1 did not fit"), std::string::npos) << shell.messages[0];
}

TEST_F(CopyDialogTest, CancelAndEscBeforeOkChangeNothing) {
    copyHost.script = [](MemCopyHost& h) {
        h.Type(h.FolderEdit, copy_id::FolderEdit, "e:\\car");
        h.Press(copy_id::CancelButton);
    };
    form.CopyFilesClick();
    EXPECT_TRUE(copyHost.closed);
    EXPECT_TRUE(copier.copies.empty());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(ini.Has(SettingsFilePath(files), "Copy", "Folder"));
}

TEST_F(CopyDialogTest, EscDuringTheCopyKeepsWhatWasCopiedAndRemovesThePartCopied) {
    copier.clock = &clock;
    // At 20 ms for each chunk, all 15 would take 300 ms of the test's clock, so time passes while
    // the copy runs and Esc comes at the third call of the pump.
    copier.msPerChunk = 20;
    pump.escAt = 3;
    CopyNumbered("e:\\car");
    EXPECT_TRUE(copyHost.closed);
    EXPECT_EQ(pump.calls, 3) << "the copy stops at Esc";
    // How many songs are finished by then is not fixed: each one found must be whole, fewer than
    // three may be there, and the message must count the rest as not copied.
    int there = 0;
    for (size_t i = 0; i < 3; ++i) {
        const std::string target = "e:\\car\\0" + std::to_string(i + 1) + " - " + FileNameOf(kSongs[i].path);
        if (!files.Exists(target)) continue;
        ++there;
        EXPECT_EQ(files.Content(target), ContentOf(kSongs[i])) << "no file is left half copied";
    }
    EXPECT_LT(there, 3);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("cancelled: " + std::to_string(3 - there) + " not copied"), std::string::npos)
        << shell.messages[0];
}

TEST_F(CopyDialogTest, AnotherFileOfTheSameNameIsAskedAboutOnceForAll) {
    const struct {
        int answer;
        bool replaced;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written anew in each round, since the first round replaces both. Two files are in the
        // way, yet one question is expected: its answer holds for the second too.
        files.AddFileWithContent("e:\\car\\01 - a.mp3", "old");
        files.AddFileWithContent("e:\\car\\02 - b.mp3", "older");
        // Cleared so that the count below is this round's alone.
        shell.threeWays.clear();
        shell.threeWaysAnswer = c.answer;
        CopyNumbered("e:\\car");
        ASSERT_EQ(shell.threeWays.size(), 1u);
        EXPECT_EQ(shell.threeWays[0].first, "Replace");
        EXPECT_EQ(shell.threeWays[0].second, "Skip");
        EXPECT_EQ(shell.threeWays[0].third, "Cancel");
        EXPECT_EQ(files.Content("e:\\car\\02 - b.mp3"), c.replaced ? ContentOf(kSongs[1]) : "older");
    }
}

TEST_F(CopyDialogTest, AFailureIsSkippedOrStopsTheCopyAsAnswered) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        // A folder for each round, so that the copies of the skipping round are not found by the
        // stopping one.
        const std::string folder = skip ? "e:\\skip" : "e:\\stop";
        // Fails after 2 of the song's 5 chunks, when part of the copy is already written and has
        // to be removed.
        copier.readErrorAfter = {{kSongs[0].path, 2000}};
        shell.twoWaysAnswer = skip;
        CopyNumbered(folder);
        ASSERT_FALSE(shell.twoWays.empty());
        EXPECT_EQ(shell.twoWays.back().first, "Skip");
        EXPECT_EQ(shell.twoWays.back().second, "Stop");
        EXPECT_FALSE(files.Exists(folder + "\\01 - a.mp3")) << "a failed copy is removed";
        // Skip goes on to the second song; Stop ends the copy before it.
        EXPECT_EQ(files.Exists(folder + "\\02 - b.mp3"), skip);
    }
}

TEST_F(CopyDialogTest, TheVerifyBoxTicksTheReadingBackOfEachCopy) {
    copier.changedCopies = {kSongs[1].path};
    for (const bool verify : {false, true}) {
        SCOPED_TRACE(verify);
        shell.messages.clear();
        // Separate folders again, or the second round would meet the copies of the first.
        CopyNumbered(verify ? "e:\\checked" : "e:\\unchecked",
                     [=](MemCopyHost& h) { h.Tick(h.Verify, copy_id::Verify, verify); });
        ASSERT_EQ(shell.messages.size(), 1u);
        // Read back, the changed copy fails, and the default answer stops the copy there.
        EXPECT_EQ(shell.messages[0].rfind(verify ? "1 copied (5.0 kB, " : "3 copied (15 kB, ", 0), 0u) << shell.messages[0];
        // Unverified, the changed copy passes unnoticed and all 15 kB count. Verified, only the
        // first song's 5000 bytes do, and the failure must be named; the comparison with `verify`
        // also requires that it is absent otherwise.
        EXPECT_EQ(shell.messages[0].find("1 failed: b.mp3 (The copy's bytes are not the file's)") != std::string::npos,
                  verify)
            << shell.messages[0];
    }
}
