// The list editing buttons through the window: format, sort, delete, clear,
// and the save to text when the file cannot be created.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

namespace {

using RowList = std::vector<std::string>;

// One entry of a state file written before the start.
struct SavedEntry {
    std::string file;  // under the test directory
    size_t size;
    // Written as the last letter of the entry's line, A for played and B for not.
    bool played;
};

class EditingTest : public E2ETest {
protected:
    HWND List() const { return C(control_id::ListBox1); }
    RowList ListRows() const { return Rows(List()); }

    // A search of the folder music\ with "Add Sub" as given; waits for its rows.
    void Search(size_t rows, bool addSub = false) {
        SetChecked(control_id::CheckBox5, addSub);
        SearchFor(dir.path + "\\music");
        // The row count alone does not tell new rows from old ones. When a search finds as many as
        // before, as in the format test, the selection does: a rebuild has cleared it and the
        // finished search sets it to row 0.
        ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == rows && Selection(List()) == 0; }));
        Settle(form);
    }

    // Writes a state file of the entries without directories in the rows, the
    // given position, and starts the program on it.
    void StartWith(const std::vector<SavedEntry>& entries, const std::string& position) {
        // Each entry becomes its full path, its mark and a line end; the closing line holds the
        // settings and then the position in five digits, such as 00002, which becomes the selected
        // row.
        std::string bytes;
        for (const SavedEntry& e : entries) {
            dir.File(e.file, e.size);
            bytes += dir.path + "\\" + e.file + (e.played ? "A" : "B") + "\r\n";
        }
        // Must be written before Start(), because the program loads the list when it starts.
        dir.Write("app\\MP3.CFG", bytes + "BBBB128" + position + "\r\n");
        Start();
        ASSERT_EQ(ListRows().size(), entries.size());
    }

    // The rebuilt list box has lost its selection; a row selected beforehand
    // shows that the click was handled.
    void ClickAndWaitForRebuild(int button) {
        // With nothing selected beforehand, the wait below would succeed at once, before the click
        // had any effect.
        ASSERT_NE(Selection(List()), -1);
        Click(C(button));
        ASSERT_TRUE(WaitUntil(10000, [&] { return Selection(List()) == -1; })) << control_id::Name(button);
        Settle(form);
    }

    void SelectRow(int row) {
        ClickAt(RowPoint(List(), row));
        ASSERT_TRUE(WaitUntil(5000, [&] { return Selection(List()) == row; }));
        Settle(form);
    }

    // Leaves with Exit and returns the state file it wrote.
    std::string ExitAndReadState() {
        Exit();
        return ReadWholeFile(stateFile);
    }

    // Builds a line just as StartWith writes it, so expected state files can be put together from
    // the same parts.
    std::string StateLine(const std::string& file, bool played) const {
        return dir.path + "\\" + file + (played ? "A" : "B") + "\r\n";
    }
};

// The six format boxes in the order of their operations.
const int kFormatBoxes[] = {control_id::CheckBox1, control_id::CheckBox2, control_id::CheckBox3,
                            control_id::CheckBox4, control_id::CheckBox7, control_id::CheckBox8};

// Boxes not named in `checked` are cleared, so no case depends on the one before. With boxes 1, 4,
// 7 and 8 and the count 2, "my song.mp3 [00:01]" goes to "my_song.mp3_[00:01]", "my_song_[00:01]",
// "_song_[00:01]" and, with two characters cut before the closing bracket, "_song_[00:]". A count
// longer than the row leaves it empty.
struct FormatCase {
    std::vector<int> checked;
    std::string count;
    RowList rows;
};

// The rows of a search of "b_side.mp3" (32000 bytes) and "my song.mp3" (16000 bytes).
const FormatCase kFormatCases[] = {
    {{}, "3", {"b_side.mp3 [00:02]", "my song.mp3 [00:01]"}},
    {{control_id::CheckBox1}, "3", {"b_side.mp3_[00:02]", "my_song.mp3_[00:01]"}},
    {{control_id::CheckBox1, control_id::CheckBox3}, "3", {"b side.mp3 [00:02]", "my song.mp3 [00:01]"}},
    {{control_id::CheckBox4}, "3", {"b_side [00:02]", "my song [00:01]"}},
    {{control_id::CheckBox7}, "2", {"side.mp3 [00:02]", " song.mp3 [00:01]"}},
    {{control_id::CheckBox7}, "0", {"b_side.mp3 [00:02]", "my song.mp3 [00:01]"}},
    {{control_id::CheckBox8}, "3", {"b_side.mp3 [00]", "my song.mp3 [00]"}},
    {{control_id::CheckBox1, control_id::CheckBox4, control_id::CheckBox7, control_id::CheckBox8}, "2", {"side_[00:]", "_song_[00:]"}},
    {{control_id::CheckBox7}, "999", {"", ""}},
};

}  // namespace

TEST_F(EditingTest, FormatAppliesTheCheckedOperationsToTheRowsAndLeavesThePaths) {
    dir.Dir("music");
    dir.File("music\\b_side.mp3", 32000);
    dir.File("music\\my song.mp3", 16000);
    Start();
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE("count " + c.count + ", first row " + c.rows[0]);
        // Format changes the stored texts, so each case searches again to begin from unformatted
        // rows; this also selects row 0, which ClickAndWaitForRebuild needs.
        Search(2);
        for (int box : kFormatBoxes)
            SetChecked(box, std::find(c.checked.begin(), c.checked.end(), box) != c.checked.end());
        SetText(C(control_id::Edit3), c.count);
        ClickAndWaitForRebuild(control_id::Button3);
        EXPECT_EQ(ListRows(), c.rows);
        EXPECT_EQ(FindBox(form), nullptr);
    }
    // The state file still names both files in full, although the last case had emptied their
    // rows.
    EXPECT_EQ(ExitAndReadState(), StateLine("music\\b_side.mp3", false) + StateLine("music\\my song.mp3", false) +
                                      "BBAB12800000\r\n");
}

TEST_F(EditingTest, FormatTurnsBackslashesIntoSpacesAfterSpacesIntoUnderscores) {
    dir.Dir("music");
    dir.File("music\\my song.mp3", 16000);
    Start();
    Search(1, true);
    // The directory is taken from the row itself, so the expected text follows whatever form the
    // program shows it in.
    std::string prefix = DirectoryOf(ListRows()[0]);
    // The order counts. "a b\my song.mp3" becomes "a_b my_song.mp3"; with the two steps swapped,
    // the space made from the backslash would turn into an underscore as well.
    std::replace(prefix.begin(), prefix.end(), ' ', '_');
    std::replace(prefix.begin(), prefix.end(), '\\', ' ');
    SetChecked(control_id::CheckBox1, true);
    SetChecked(control_id::CheckBox2, true);
    ClickAndWaitForRebuild(control_id::Button3);
    EXPECT_EQ(ListRows(), RowList{prefix + "my_song.mp3_[00:01]"});
}

TEST_F(EditingTest, BadCountIsShownAndChangesNothing) {
    dir.Dir("music");
    dir.File("music\\my song.mp3", 16000);
    Start();
    Search(1);
    const RowList before = ListRows();
    const struct {
        int cutBox;
        const char* count;
    } cases[] = {{control_id::CheckBox7, "x"}, {control_id::CheckBox8, ""}, {control_id::CheckBox8, "1x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("count '") + c.count + "'");
        // This operation needs no count and comes before the cuts. If it were applied ahead of the
        // count's check, "my song" would show or be stored as "my_song".
        SetChecked(control_id::CheckBox1, true);
        // Just one of the two cutting boxes is on in each case, so each is seen to check the count
        // by itself.
        SetChecked(control_id::CheckBox7, c.cutBox == control_id::CheckBox7);
        SetChecked(control_id::CheckBox8, c.cutBox == control_id::CheckBox8);
        SetText(C(control_id::Edit3), c.count);
        Click(C(control_id::Button3));
        HWND box = WaitForBox(form);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxText(box), std::string("'") + c.count + "' is not a valid integer value");
        PressBoxButton(box);
        ASSERT_TRUE(WaitUntil(5000, [&] { return FindBox(form) == nullptr; }));
        EXPECT_EQ(ListRows(), before);
        EXPECT_EQ(Selection(List()), 0) << "the list box was rebuilt";
    }
    // A format with nothing checked shows the texts as stored: still the old ones.
    for (int box : kFormatBoxes) SetChecked(box, false);
    ClickAndWaitForRebuild(control_id::Button3);
    EXPECT_EQ(ListRows(), before);
}

TEST_F(EditingTest, SortOrdersTheRowsAndThePathsAndMarksTravelWithThem) {
    dir.Dir("one");
    dir.Dir("two");
    const std::vector<SavedEntry> saved = {
        {"c.mp3", 16000, true},        {"one\\same.mp3", 32000, false}, {"B.mp3", 32000, false},
        {"two\\same.mp3", 32000, true}, {"a.mp3", 48000, true},          {"same.mp3", 32000, false},
    };
    // Three entries share the name same.mp3, and two of them also have the same row text; only the
    // state file read at the end can tell them apart.
    StartWith(saved, "00002");
    ClickAndWaitForRebuild(control_id::Button2);
    // Texts compare as bytes, so "B" comes before "a"; the played marker is part of a loaded text.
    EXPECT_EQ(ListRows(), (RowList{"B.mp3 [00:02]", "a.mp3 [00:03]  <-", "c.mp3 [00:01]  <-", "same.mp3 [00:02]",
                                   "same.mp3 [00:02]", "same.mp3 [00:02]  <-"}));
    // The paths have moved with their rows and marks, while the position is still the 00002 that
    // was loaded.
    EXPECT_EQ(ExitAndReadState(), StateLine("B.mp3", false) + StateLine("a.mp3", true) + StateLine("c.mp3", true) +
                                      StateLine("one\\same.mp3", false) + StateLine("same.mp3", false) +
                                      StateLine("two\\same.mp3", true) + "BBBB12800002\r\n");
}

TEST_F(EditingTest, DelRemovesTheSelectedEntryAndSelectsTheNext) {
    StartWith({{"a.mp3", 16000, true}, {"b.mp3", 32000, false}, {"c.mp3", 48000, true}}, "00000");
    const RowList before = ListRows();
    SelectRow(1);
    Click(C(control_id::Button9));
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 2; }));
    Settle(form);
    EXPECT_EQ(ListRows(), (RowList{before[0], before[2]}));
    // c.mp3 has moved up into the freed row 1 and is now the selected entry; the exit saves that
    // position as 00001.
    EXPECT_EQ(Selection(List()), 1);
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:00:06]") << "the summary stays";
    EXPECT_EQ(ExitAndReadState(), StateLine("a.mp3", true) + StateLine("c.mp3", true) + "BBBB12800001\r\n");
}

TEST_F(EditingTest, DelWithTheLastRowSelectedOrNoneRemovesTheLastUntilTheListIsEmpty) {
    // The saved position 00002 makes the last of the three rows the selected one at the start.
    StartWith({{"a.mp3", 16000, true}, {"b.mp3", 32000, false}, {"c.mp3", 48000, true}}, "00002");
    const RowList before = ListRows();
    ASSERT_EQ(Selection(List()), 2);
    // The first round deletes with the last row selected. That leaves no selection, so the later
    // rounds cover the other case, and each takes the last row too.
    for (int left = 2; left >= 0; --left) {
        Click(C(control_id::Button9));
        ASSERT_TRUE(WaitUntil(10000, [&] { return static_cast<int>(ListRows().size()) == left; }));
        Settle(form);
        EXPECT_EQ(ListRows(), RowList(before.begin(), before.begin() + left));
        EXPECT_EQ(Selection(List()), -1);
    }
    // One more press on the empty list must do nothing and show no box.
    Click(C(control_id::Button9));
    Settle(form);
    EXPECT_TRUE(ListRows().empty());
    EXPECT_EQ(FindBox(form), nullptr);
}

TEST_F(EditingTest, ClearEmptiesTheListAndItsSummariesAndKeepsTheMarksForAnAppendingSearch) {
    dir.Dir("music");
    dir.Dir("music\\sub");
    dir.File("music\\x.mp3", 16000);
    dir.File("music\\y.mp3", 16000);
    dir.File("music\\sub\\z.mp3", 16000);
    StartWith({{"a.mp3", 16000, true}, {"b.mp3", 16000, false}, {"c.mp3", 16000, true}}, "00000");
    // With this box checked a search adds to the list: three loaded entries and three found ones
    // make the six rows below.
    SetChecked(control_id::CheckBox10, true);
    const auto appendingSearch = [&](size_t rows) {
        SearchFor(dir.path + "\\music");
        ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == rows; }));
        Settle(form);
    };
    appendingSearch(6);
    // Checked before the clear, so that the 0 expected afterwards is known to be a change.
    ASSERT_EQ(TextOf(control_id::Label4), "1");
    Click(C(control_id::Button8));
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().empty(); }));
    Settle(form);
    EXPECT_EQ(TextOf(control_id::Label1), "0");
    EXPECT_EQ(TextOf(control_id::Label4), "0");
    Click(C(control_id::Button9));
    Settle(form);
    EXPECT_EQ(FindBox(form), nullptr) << "DEL on the empty list";
    appendingSearch(3);
    // The marks stay with the positions, not the files: played, not played, played were loaded for
    // a, b and c, and x, y and z take them over in that order. The second letter of the last line
    // is A because CheckBox10 is checked.
    EXPECT_EQ(ExitAndReadState(), StateLine("music\\x.mp3", true) + StateLine("music\\y.mp3", false) +
                                      StateLine("music\\sub\\z.mp3", true) + "BABB12800000\r\n");
}

TEST_F(EditingTest, SaveToAFileThatCannotBeCreatedShowsTheErrorAndTheNextDialogOffersTheName) {
    dir.Dir("music");
    dir.File("music\\a.mp3", 16000);
    Start();
    Search(1);
    // The directory is never made, so creating the file has to fail.
    const std::string file = dir.path + "\\no such dir\\list.txt";
    Click(C(control_id::Button4));
    HWND dialog = WaitForBox(form);
    ASSERT_NE(dialog, nullptr);
    AnswerSaveDialog(dialog, file);
    HWND box = nullptr;
    // The save dialog itself can still be found as a box for a while, so the wait goes on until a
    // different one is there.
    ASSERT_TRUE(WaitUntil(10000, [&] { return (box = FindBox(form)) != nullptr && box != dialog; }));
    EXPECT_EQ(BoxText(box), "Cannot create file " + file);
    PressBoxButton(box);
    ASSERT_TRUE(WaitUntil(5000, [&] { return FindBox(form) == nullptr; }));
    EXPECT_FALSE(FileExists(file));
    Click(C(control_id::Button4));
    dialog = WaitForBox(form);
    ASSERT_NE(dialog, nullptr);
    // The name is offered without the directory that did not exist.
    EXPECT_EQ(Text(GetDlgItem(dialog, 0x47C)), "list.txt");  // the file name field
    PressBoxButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntil(5000, [&] { return FindBox(form) == nullptr; }));
}

TEST_F(EditingTest, RemoveDuplicatesLeavesEachFileOnceAndTheTotalFollows) {
    dir.Dir("music");
    dir.File("music\\a.mp3", 16000);
    dir.File("music\\b.mp3", 32000);
    Start();
    // A failed assertion inside Search returns only from Search; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Search(2));
    const RowList once = ListRows();
    SetChecked(control_id::CheckBox10, true);  // "Add MP3": the same files again
    // The same folder under another spelling, so the second set of files is asked for by a path
    // that differs as text.
    SearchFor(dir.path + "\\music\\..\\music");
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 4; }));
    Settle(form);
    // 1 + 2 seconds counted twice make 6; once the two repeats are gone the total must drop to 3.
    EXPECT_EQ(TextOf(control_id::Label1), "4 [00:00:06]");
    Click(C(control_id::RemoveDuplicatesButton));
    HWND box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "2 duplicate entries were removed.");
    PressBoxButton(box);
    Settle(form);
    EXPECT_EQ(ListRows(), once);
    EXPECT_EQ(TextOf(control_id::Label1), "2 [00:00:03]");
}

TEST_F(EditingTest, DeleteKeyRemovesTheRowCtrlZBringsItBackAndCtrlYTakesItOutAgain) {
    StartWith({{"a.mp3", 16000, true}, {"b.mp3", 32000, false}, {"c.mp3", 48000, true}}, "00000");
    const RowList before = ListRows();
    // The click also gives the list box the keyboard focus, which the key presses below rely on.
    SelectRow(1);
    PressKey(VK_DELETE);
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 2; }));
    EXPECT_EQ(ListRows(), (RowList{before[0], before[2]}));
    PressControlKey('Z');
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 3; }));
    // The whole rows are compared, so the entry must return to its old place with its time, and
    // its neighbours must keep their played marks.
    EXPECT_EQ(ListRows(), before);
    PressControlKey('Y');
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 2; }));
    Settle(form);
    EXPECT_EQ(ExitAndReadState(), StateLine("a.mp3", true) + StateLine("c.mp3", true) + "BBBB12800001\r\n");
}

TEST_F(EditingTest, ClearingALongListAsksFirstAndEscKeepsIt) {
    std::vector<SavedEntry> saved;
    // Long enough for the program to ask; the six rows cleared in an earlier test went without a
    // question.
    for (int i = 0; i < 101; ++i) saved.push_back({"f" + std::to_string(i) + ".mp3", 16000, false});
    StartWith(saved, "00000");
    Click(C(control_id::Button8));
    HWND box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Clear the list of 101 entries? (Undo brings it back.)");
    PressKey(VK_ESCAPE);
    Settle(form);
    // Esc must leave every entry in place, so the second press of the button can ask the same
    // question again.
    EXPECT_EQ(ListRows().size(), 101u);
    Click(C(control_id::Button8));
    box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    PressBoxButton(box, IDOK);
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().empty(); }));
    // Undo has to bring back what the box promised, here checked by the number of rows.
    PressControlKey('Z');
    ASSERT_TRUE(WaitUntil(10000, [&] { return ListRows().size() == 101; }));
}
