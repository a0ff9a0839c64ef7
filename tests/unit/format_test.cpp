/*
 * Runs the text operations behind Button3Click on a form with in-memory controls, then checks the
 * store and the list box. A table names the operations, the count and the text before and after,
 * and each of its rows is applied to two entries at once. CheckOperations turns the named places
 * into box states, which have to be set, like the count, before the click. The other tests cover
 * row markers and selection, a removed slot, a count that is no number, and an empty list.
 */
#include <gtest/gtest.h>

#include "tests/support/entry_rows.h"

namespace {

struct FormatCase {
    const char* boxes;  // the checked operations, by their place in the order: "1".."6"
    const char* count;  // the text of Edit3
    const char* before;
    const char* after;
};

// Operations run in ascending order, each on the result of the one before: "56" with 2 turns
// "abcdef" into "cdef" and then into "cf". A count as large as the text empties it under operation
// 5 but changes nothing under operation 6.
const FormatCase kCases[] = {
    // Byte replacements reach the duration and the marker.
    {"1", "3", "song.mp3 [03:20]  <-", "song.mp3_[03:20]__<-"},
    {"2", "3", "C:\\MUSIC\\song.mp3 [03:20]", "C: MUSIC song.mp3 [03:20]"},
    {"3", "3", "my_song__x [00:01]", "my song  x [00:01]"},
    {"1", "3", "\xe9t\xe9 \xe0.mp3", "\xe9t\xe9_\xe0.mp3"},
    // Operations 1 and 3 together: every underscore ends as a space.
    {"13", "3", "my_song x.mp3 [00:01]", "my song x.mp3 [00:01]"},
    {"12", "3", "C:\\A B\\x.mp3", "C: A_B x.mp3"},
    // Cut ".MP3": four characters from two before the last lower-case "p".
    {"4", "3", "song.mp3 [03:20]", "song [03:20]"},
    {"4", "3", "SONG.MP3 [03:20]", "SONG.MP3 [03:20]"},
    {"4", "3", "pop.MP3 [03:20]", "MP3 [03:20]"},
    {"4", "3", "ep [00:10]", "ep [00:10]"},
    {"4", "3", "p", "p"},
    {"4", "3", "app", ""},
    {"4", "3", "x.mp", "x"},
    {"4", "3", "x.mp3", "x"},
    {"4", "3", "", ""},
    {"14", "3", "my song.mp3 [03:20]", "my_song_[03:20]"},
    // FL: the first n characters.
    {"5", "3", "song.mp3 [03:20]", "g.mp3 [03:20]"},
    {"5", "0", "abcdef", "abcdef"},
    {"5", "-5", "abcdef", "abcdef"},
    {"5", "+2", "abcdef", "cdef"},
    {"5", "6", "abcdef", ""},
    {"5", "999", "abcdef", ""},
    // FR: the n characters before the last one.
    {"6", "3", "song.mp3 [03:20]", "song.mp3 [03]"},
    {"6", "3", "abcdef", "abf"},
    {"6", "5", "abcdef", "f"},
    {"6", "6", "abcdef", "abcdef"},
    {"6", "999", "abcdef", "abcdef"},
    {"6", "0", "abcdef", "abcdef"},
    {"6", "-1", "abcdef", "abcdef"},
    {"6", "1", "ab", "b"},
    {"56", "2", "abcdef", "cf"},
    {"456", "1", "a.mp3 [00:01]x", " [00:01x"},
    // Characters, not bytes: no cut splits one, an emoji is one character.
    {"1", "3", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5.mp3", "\xc3\xa9t\xc3\xa9_\xe6\x97\xa5.mp3"},
    {"4", "3", "\xe6\x97\xa5\xe6\x9c\xac.mp3 [00:01]", "\xe6\x97\xa5\xe6\x9c\xac [00:01]"},
    {"4", "3", "\xce\xb1\xce\xb2p\xce\xb3\xce\xb4\xce\xb5", "\xce\xb4\xce\xb5"},
    {"5", "2", "\xe6\x97\xa5\xf0\x9f\x8e\xb5x.mp3", "x.mp3"},
    {"6", "2", "a\xc3\xa9\xf0\x9f\x8e\xb5\xe6\x97\xa5", "a\xe6\x97\xa5"},
    {"6", "3", "\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9"},
    {"5", "1", "\xe9x", "x"},
    // Nothing checked: the count is not read.
    {"", "x", "song.mp3 [03:20]", "song.mp3 [03:20]"},
    {"1234", "x", "a_b\\c.mp3", "a b c"},
};

// Checks the boxes of the operations named by their place in the order.
void CheckOperations(MemForm& f, const std::string& places) {
    // Places 5 and 6 stand for CheckBox7 and CheckBox8, so a place is not the number in the box's
    // name.
    MemCheckBox* byPlace[] = {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4, &f.CheckBox7, &f.CheckBox8};
    // Boxes that are not named get unchecked, so a second call on the same form keeps nothing of
    // the first. Index 4 looks for '5' and sets CheckBox7.
    for (int place = 0; place < 6; ++place)
        byPlace[place]->UserSets(places.find(static_cast<char>('1' + place)) != std::string::npos);
}

struct FormatTest : ::testing::Test, MemForm {};

}  // namespace

TEST(FormatTable, EachCaseOnEveryEntryWithPathsUnchanged) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(std::string("boxes ") + c.boxes + ", n " + c.count + ", '" + c.before + "'");
        MemForm f;
        // Both entries share the text but differ in path and last value, so a swap or an
        // overwritten field would show.
        PutEntries(f, {{c.before, "c:\\m\\one.mp3", 1}, {c.before, "c:\\m\\two.mp3", 0}});
        CheckOperations(f, c.boxes);
        f.Edit3.Type(c.count);
        f.form.Button3Click();
        EXPECT_EQ(EntriesOf(f.Store), (std::vector<EntryRow>{{c.after, "c:\\m\\one.mp3", 1},
                                                            {c.after, "c:\\m\\two.mp3", 0}}));
        EXPECT_EQ(f.ListBox1.Rows(), (std::vector<std::string>{c.after, c.after}));
    }
}

TEST_F(FormatTest, RebuildsTheListBoxDroppingRowOnlyMarkers) {
    PutEntries(*this, {{"a.mp3 [00:01]", "c:\\a.mp3", 1}, {"b.mp3 [00:02]", "c:\\b.mp3", 1}});
    // The marker goes into the row and not into Store.Text, so rows rebuilt from the texts come
    // back without it while Played stays 1.
    Store.Mark(0);
    ListBox1.SetItemIndex(1);
    form.Button3Click();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"a.mp3 [00:01]", "b.mp3 [00:02]"}));
    // Row 1 was selected before the click; the rebuild leaves no selection.
    EXPECT_EQ(ListBox1.ItemIndex(), -1);
    EXPECT_EQ(Store.Played(0), 1);
}

TEST_F(FormatTest, LeavesSlotsPastTheEndAlone) {
    PutEntries(*this, {{"a b", "c:\\a", 0}, {"c d", "c:\\c", 0}});
    // Text(1) can still be read after the removal, which lets the test see whether the formatting
    // ran past Count.
    Store.Remove(1);
    Store.DropRowMarkers();
    ListBox1.Show(ListBox1Rows, Store.Count());
    CheckOperations(*this, "1");
    form.Button3Click();
    EXPECT_EQ(Store.Text(0), "a_b");
    EXPECT_EQ(Store.Text(1), "c d");
}

// Each case checks operation 5 or 6, the ones that need the count, most of them next to an
// operation that would change the text by itself.
TEST_F(FormatTest, ABadCountChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {{"15", "x"}, {"16", ""}, {"1456", "1a"}, {"26", " 3"}};
    for (const auto& [boxes, count] : cases) {
        PutEntries(*this, {{"a b\\c_", "c:\\a.mp3", 0}});
        Store.Mark(0);
        CheckOperations(*this, boxes);
        Edit3.Type(count);
        try {
            form.Button3Click();
            ADD_FAILURE() << "no error for '" << count << "'";
        } catch (const RunError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + count + "' is not a valid integer value");
        }
        // The text holds a space, a backslash and an underscore, so a replacement stored before
        // the count was rejected would show here.
        EXPECT_EQ(Store.Text(0), "a b\\c_");
        // The marker is still there because the error comes before the rows are rebuilt.
        EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"a b\\c_  <-"}));
    }
}

TEST_F(FormatTest, AnEmptyListDoesNotReadTheCount) {
    CheckOperations(*this, "123456");
    Edit3.Type("x");
    // A row with no entry behind it is shown first, so a count of 0 proves that the list box was
    // rebuilt and not merely left empty.
    TextRows leftOver;
    leftOver.texts = {"left over"};
    ListBox1.Show(leftOver, 1);
    form.Button3Click();
    EXPECT_EQ(ListBox1.Count(), 0);
}
