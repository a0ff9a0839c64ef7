/*
 * Checks Save to TXT: what is written, in which encoding, and what happens on cancel or failure.
 * SaveAs prepares the shell's dialog answer and calls the button's handler directly, so an error
 * reaches the test as an exception and is not shown by a router. The in-memory file system is then
 * asked for the resulting bytes.
 */
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"

namespace {

struct ExportTest : ::testing::Test, MemForm {
    void SaveAs(const std::string& name) {
        shell.saveAnswer = true;
        shell.saveFileName = name;
        form.Button4Click();
    }
};

}  // namespace

// The encoding is chosen for the file as a whole. In the first save \xc3\xa9 shrinks to the single
// byte \xe9; in the second one name forces UTF-8, and the same letter keeps its two bytes. A row
// with empty text still gets its line break.
TEST_F(ExportTest, WritesTheRowsAsShownEachWithCrLfInTheCodePageWhileEveryNameFitsIt) {
    std::vector<EntryRow> rows = {
        {"a.mp3 [00:01]", "c:\\a.mp3", 0}, {"", "c:\\b.mp3", 0}, {"\xc3\xa9.mp3 [00:03]", "c:\\e.mp3", 0}};
    PutEntries(*this, rows);
    Store.Mark(0);  // played: the row shows the marker, the entry's text stays
    SaveAs("c:\\out\\list.txt");
    EXPECT_EQ(shell.dialogFilters, (std::vector<std::string>{"TXT|*.txt|All|*.*"}));
    EXPECT_EQ(files.Content("c:\\out\\list.txt"), "a.mp3 [00:01]  <-\r\n\r\n\xe9.mp3 [00:03]\r\n");
    // One name outside the page: the whole file in UTF-8 after its mark.
    rows[1].text = "\xe6\x97\xa5.mp3";
    PutEntries(*this, rows);
    // Marked again, because the entries were put in anew.
    Store.Mark(0);
    SaveAs("c:\\out\\list.txt");
    EXPECT_EQ(files.Content("c:\\out\\list.txt"),
              "\xef\xbb\xbf" "a.mp3 [00:01]  <-\r\n\xe6\x97\xa5.mp3\r\n\xc3\xa9.mp3 [00:03]\r\n");
}

TEST_F(ExportTest, AnEmptyListGivesAnEmptyFile) {
    SaveAs("c:\\out\\empty.txt");
    EXPECT_TRUE(files.Exists("c:\\out\\empty.txt"));
    // No byte order mark either: the file has no bytes at all.
    EXPECT_EQ(files.Content("c:\\out\\empty.txt"), "");
}

TEST_F(ExportTest, ReplacesAnExistingFileAndAddsNoExtension) {
    files.AddFileWithContent("c:\\out\\list", "an older and longer content\r\n");
    PutEntries(*this, {{"a", "c:\\a.mp3", 0}});
    SaveAs("c:\\out\\list");
    // Shorter than the old content, so leftovers of it would show here.
    EXPECT_EQ(files.Content("c:\\out\\list"), "a\r\n");
    EXPECT_FALSE(files.Exists("c:\\out\\list.txt"));
}

TEST_F(ExportTest, CancelWritesNothing) {
    PutEntries(*this, {{"a", "c:\\a.mp3", 0}});
    shell.saveAnswer = false;
    // A usable name is set despite the cancel, so a handler that ignored the answer would create
    // the file and be noticed.
    shell.saveFileName = "c:\\out\\list.txt";
    form.Button4Click();
    // Proves that the dialog was shown, so the missing file is due to the answer.
    EXPECT_EQ(shell.dialogFilters.size(), 1u);
    EXPECT_FALSE(files.Exists("c:\\out\\list.txt"));
}

TEST_F(ExportTest, TheDialogOpensWithTheLastChosenName) {
    SaveAs("c:\\out\\first.txt");
    SaveAs("c:\\out\\second.txt");
    EXPECT_EQ(shell.offeredNames, (std::vector<std::string>{"", "c:\\out\\first.txt"}));
}

TEST_F(ExportTest, AFileThatCannotBeCreatedIsTheRunTimeError) {
    files.AddDirectory("c:\\locked");
    files.SetReadOnlyDirectory("c:\\locked");
    PutEntries(*this, {{"a", "c:\\a.mp3", 0}});
    try {
        SaveAs("c:\\locked\\list.txt");
        // Reached only if SaveAs returns normally; without it a save that raised no error would
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file c:\\locked\\list.txt");
    }
    EXPECT_FALSE(files.Exists("c:\\locked\\list.txt"));
}
