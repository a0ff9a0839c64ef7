// The search through the window, the text export, and buttons that are off.
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

namespace {

// Carries the two export tests up to the open save dialog. The handle comes back through a
// reference because ASSERT macros need a function that returns void, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop when it fails.
struct ListTest : E2ETest {
    // Searches the music folder, then presses "Save to &TXT" and waits for its dialog.
    void OpenSaveDialog(HWND& dialog) {
        SearchFor(dir.path + "\\music");
        // The export button is off until the list has entries, so its turning on shows that the
        // search has delivered.
        ASSERT_TRUE(WaitUntil(10000, [&] { return Enabled(C(control_id::Button4)); }));
        Click(C(control_id::Button4));
        dialog = WaitForBox(form);
        ASSERT_NE(dialog, nullptr);
    }
};

}  // namespace

TEST_F(E2ETest, SearchTypedIntoThePathFieldFillsTheListAndTheSummaries) {
    dir.Dir("music");
    dir.Dir("music\\rock");
    dir.File("music\\a.mp3", 16000);
    dir.File("music\\rock\\b.MP3", 32000);
    dir.File("music\\rock\\notes.txt", 10);
    Start();
    SearchFor(dir.path + "\\music");
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 2; }));
    Settle(form);
    std::string upper = dir.path;
    // Rows show the directory in capitals but keep the file name's own case. The cast to unsigned
    // char matters because toupper is undefined for negative values.
    for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    // At 16,000 bytes a second the files last 1 s and 2 s, which gives the 3 s total. b.MP3 is
    // found in spite of its capitals, and notes.txt is left out.
    EXPECT_EQ(Rows(C(control_id::ListBox1)), (std::vector<std::string>{upper + "\\MUSIC\\a.mp3 [00:01]",
                                                                 upper + "\\MUSIC\\ROCK\\b.MP3 [00:02]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "2 [00:00:03]");
    EXPECT_EQ(TextOf(control_id::Label4), "1");
    EXPECT_EQ(Selection(C(control_id::ListBox1)), 0);
    EXPECT_TRUE(Enabled(C(control_id::Button3)));
    EXPECT_TRUE(Enabled(C(control_id::Button4)));
}

TEST_F(E2ETest, AltWithTheUnderlinedLetterPressesTheButton) {
    dir.Dir("music");
    dir.File("music\\a.mp3", 16000);
    Start();
    // The key press reaches only the foreground window, so the form is brought forward first.
    SetForegroundWindow(form);
    SetText(C(control_id::Edit1), dir.path + "\\music");
    PressKey('S', true);
    EXPECT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 1; }));
}

TEST_F(E2ETest, DisabledButtonsIgnoreClicks) {
    Start();
    Click(C(control_id::Button4));
    // Gives a dialog the time to appear; checking at once could pass merely by being too early.
    Settle(form);
    EXPECT_EQ(FindBox(form), nullptr);
}

TEST_F(ListTest, SaveToTxtAsksForTheFileWithTheTextFilterAndWritesTheRows) {
    dir.Dir("music");
    dir.File("music\\a.mp3", 16000);
    dir.File("music\\b.mp3", 32000);
    Start();
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenSaveDialog(dialog));
    HWND types = GetDlgItem(dialog, 0x470);  // the file type list
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(SendMessageW(types, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(types, CB_GETCURSEL, 0, 0), 0);
    const std::string file = dir.path + "\\list.txt";
    AnswerSaveDialog(dialog, file);
    // The file can exist before it is fully written, so the dialog must be gone as well.
    ASSERT_TRUE(WaitUntil(10000, [&] { return FileExists(file) && !FindBox(form); }));
    Settle(form);
    const std::vector<std::string> rows = Rows(C(control_id::ListBox1));
    ASSERT_EQ(rows.size(), 2u);
    // The export is the rows as shown, lengths included, each ended by CR LF, the last one too.
    EXPECT_EQ(ReadWholeFile(file), rows[0] + "\r\n" + rows[1] + "\r\n");
}

TEST_F(ListTest, SaveToTxtAsksBeforeReplacingAFile) {
    dir.Dir("music");
    dir.File("music\\a.mp3", 16000);
    dir.Write("old.txt", "old");
    Start();
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenSaveDialog(dialog));
    AnswerSaveDialog(dialog, dir.path + "\\old.txt");
    HWND question = nullptr;
    // The question belongs to the save dialog, not to the form, so it is looked for under the
    // dialog.
    ASSERT_TRUE(WaitUntil(10000, [&] { return (question = FindBox(dialog)) != nullptr; }));
    PressBoxButton(question, IDNO);
    Settle(form);
    EXPECT_EQ(ReadWholeFile(dir.path + "\\old.txt"), "old");
    // Answering No returns to the save dialog, which is then cancelled so that it does not stay
    // open over the form.
    HWND stillAsking = FindBox(form);
    ASSERT_NE(stillAsking, nullptr);
    PressBoxButton(stillAsking, IDCANCEL);
}
