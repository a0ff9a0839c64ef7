/*
 * Fires window and control events at the form through an event router and checks what start-up,
 * closing and the choice of a folder do. Creation reads the state file, looks for the player and
 * seeds the random generator; an unreadable state file ends it before the other two. An error
 * raised in a handler ends up in shell.errors, where the tests read it. The last test goes from
 * start-up to Button5Click, because a failed read at the start decides whether saving has to ask
 * first.
 */
#include <gtest/gtest.h>

#include "tests/support/mem_drives.h"
#include "tests/support/mem_form.h"
#include "ui/control_ids.h"
#include "ui/events.h"

namespace {

struct LifecycleTest : ::testing::Test, MemForm {
    MemDriveBox DriveComboBox1;
    MemDirectoryTree DirectoryOutline1;
    // Takes form and shell from the MemForm base, which is built before this member.
    EventRouter router{form, shell};

    LifecycleTest() {
        // The drive box and the tree are added to the base's set of controls before Wire receives
        // it.
        FormControls controls = Controls();
        controls.DriveComboBox1 = &DriveComboBox1;
        controls.DirectoryOutline1 = &DirectoryOutline1;
        form.Wire(controls);
        DirectoryOutline1.events = &router;
        Edit1.SetText("c:\\music");
    }
};

}  // namespace

// Seeding twice with the same time would give the same numbers, so the reads of the clock are
// counted as well.
TEST_F(LifecycleTest, CreationSeedsTheGeneratorOnce) {
    clock.timeOfDay = 4321;
    router.Fire(control_id::Form, FormEvent::Create);
    EXPECT_EQ(clock.timeOfDayReads, 1);
    RandomGenerator seeded;
    seeded.Seed(4321);
    // Both generators must be asked for the same limits in the same order, or their sequences
    // part.
    for (int n : {10, 10001, 7}) EXPECT_EQ(random.Below(n), seeded.Below(n));
    EXPECT_TRUE(shell.errors.empty());
}

TEST_F(LifecycleTest, CreationRestoresTheStateFile) {
    files.AddFile("c:\\m\\a.mp3", 16000);
    // The 064 in the second line comes back in Edit2 as 64.
    files.AddFileWithContent("c:\\tarvolin\\MP3.CFG", "c:\\m\\a.mp3A\r\nBABA06400000\r\n");
    router.Fire(control_id::Form, FormEvent::Create);
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"a.mp3 [00:01]  <-"}));
    EXPECT_EQ(Edit2.Text(), "64");
    EXPECT_EQ(clock.timeOfDayReads, 1);
}

TEST_F(LifecycleTest, UnreadableStateFileIsShownAndTheRestOfCreationSkipped) {
    // A directory with the state file's name exists but cannot be read as a file.
    files.AddDirectory("c:\\tarvolin\\MP3.CFG");
    router.Fire(control_id::Form, FormEvent::Create);
    EXPECT_EQ(shell.errors, (std::vector<std::string>{"File access denied"}));
    // No read of the clock means that seeding comes after the state file in the order of creation.
    EXPECT_EQ(clock.timeOfDayReads, 0);
    EXPECT_EQ(GroupBox1.Text(), "\" WinAmp Player \"");
    EXPECT_FALSE(GroupBox1.Enabled());
}

TEST_F(LifecycleTest, RunningPlayerIsNamedInTheGroupCaptionAndNoSecondIsStarted) {
    // 8196 is 0x2004: the 2 goes before the point and the low byte, 04, after it, which gives
    // "2.04".
    bus.AddPlayer().version = 8196;
    router.Fire(control_id::Form, FormEvent::Create);
    EXPECT_EQ(GroupBox1.Text(), "WinAmp Player  ver. 2.04");
    EXPECT_TRUE(GroupBox1.Enabled());
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(LifecycleTest, AbsentPlayerIsStartedHiddenFromItsFixedPathAndSaidToBeMissing) {
    router.Fire(control_id::Form, FormEvent::Create);
    EXPECT_EQ(shell.started, (std::vector<std::string>{"c:\\Program Files\\WinAm\\winamp.exe"}));
    EXPECT_EQ(GroupBox1.Text(), "Can't play WinAmp is not presented!");
    // No player joins the bus after the start, so the group stays disabled, yet creation goes on
    // and seeds the generator.
    EXPECT_FALSE(GroupBox1.Enabled());
    EXPECT_EQ(clock.timeOfDayReads, 1);
}

TEST_F(LifecycleTest, ClosingTheWindowTellsThePlayerToClose) {
    ScriptedPlayer& player = bus.AddPlayer();
    router.Fire(control_id::Form, FormEvent::Close);
    EXPECT_EQ(player.log, (std::vector<BusMessage>{{BusMessage::Sent, wa::kDestroy, 0, 0, ""}}));
    // The Close event writes no state file; saving belongs to Button5Click.
    EXPECT_FALSE(files.Exists("c:\\tarvolin\\MP3.CFG"));
}

TEST_F(LifecycleTest, PickingADrivePutsItsRootIntoThePathField) {
    // This sets only the drive, so the Change event has to be fired by hand.
    DriveComboBox1.drive = 'd';
    router.Fire(control_id::DriveComboBox1, FormEvent::Change);
    EXPECT_EQ(DirectoryOutline1.directory, "d:\\");
    EXPECT_EQ(Edit1.Text(), "d:\\");
}

TEST_F(LifecycleTest, DriveThatCannotBeEnteredShowsTheErrorAndKeepsThePathField) {
    DriveComboBox1.drive = 'a';
    DirectoryOutline1.unreadableDrives = {'a'};
    router.Fire(control_id::DriveComboBox1, FormEvent::Change);
    EXPECT_EQ(shell.errors, (std::vector<std::string>{"I/O error 21"}));
    EXPECT_EQ(Edit1.Text(), "c:\\music");
    // The tree stays in the directory it had before the failed change.
    EXPECT_EQ(DirectoryOutline1.directory, "c:\\");
}

TEST_F(LifecycleTest, ClickOrChangeOnTheTreeCopiesItsDirectoryOverWhatWasTyped) {
    for (FormEvent event : {FormEvent::Click, FormEvent::Change}) {
        DirectoryOutline1.directory = "c:\\music\\rock";
        // Typed anew on each pass, so the second event cannot pass on the copy made by the first.
        Edit1.SetText("typed by the user");
        router.Fire(control_id::DirectoryOutline1, event);
        EXPECT_EQ(Edit1.Text(), "c:\\music\\rock");
    }
}

TEST(ExitAfterStartUp, AsksBeforeReplacingAStateFileThatCouldNotBeRead) {
    const std::string stateFile = "c:\\tarvolin\\MP3.CFG";
    enum Start { Missing, Readable, Unreadable };
    struct Case {
        Start start;
        // The reply the shell would give; in the cases without a question it is false, and the
        // file is written all the same.
        bool answer;
        bool asked;
        bool replaced;
    };
    const Case cases[] = {
        {Missing, false, false, true},
        {Readable, false, false, true},
        {Unreadable, true, true, true},
        {Unreadable, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.answer);
        MemForm m;
        if (c.start == Readable) m.files.AddFileWithContent(stateFile, "ABAB12800000\r\n");
        if (c.start == Unreadable) m.files.AddDirectory(stateFile);
        m.shell.yesNoAnswer = c.answer;
        m.events.Fire(control_id::Form, FormEvent::Create);
        EXPECT_EQ(m.shell.errors.size(), c.start == Unreadable ? 1u : 0u);
        m.form.Button5Click();
        const std::vector<std::string> question = {
            "MP3.CFG could not be read when the program started. Replace it with the current list?"};
        EXPECT_EQ(m.shell.questions, c.asked ? question : std::vector<std::string>{});
        // After a refusal the directory is still in place, and its content reads as empty.
        EXPECT_EQ(m.files.Content(stateFile), c.replaced ? "ABAB12800000\r\n" : "");
        // The window closes even when the answer was no, so the list is then not saved.
        EXPECT_EQ(m.shell.closeRequests, 1);
    }
}
