// The list's rows shown by their files' tags, in a format the user writes.
#include <gtest/gtest.h>

#include "tests/support/mem_form.h"

namespace {

using Rows = std::vector<std::string>;

// The three rows cover a file with artist, title and track, one with a title alone, and one
// without an entry in the cache. The middle row also carries the mark, so its marker must survive
// each change of format.
struct RowsByTagsTest : ::testing::Test, MemForm {
    void SetUp() override {
        CachedFile abba;
        abba.tags.Artist = "ABBA";
        abba.tags.Title = "Waterloo";
        abba.tags.Track = "1";
        Cache.Put("c:\\m\\a.mp3", abba);
        CachedFile titleOnly;
        titleOnly.tags.Title = "Intro";
        Cache.Put("c:\\m\\b.mp3", titleOnly);
        Store.Add("c:\\m\\a.mp3", "C:\\M\\a.mp3 [02:00]", 120);
        Store.Add("c:\\m\\b.mp3", "C:\\M\\b.mp3 [00:30]", 30);
        Store.Add("c:\\m\\c.flac", "C:\\M\\c.flac [01:00]", 60);
        Store.Mark(1);
        Store.MarkRow(1);
    }
    // The format is typed and announced before the checkbox is clicked, so the click shows the
    // rows in the new format.
    void Show(bool byTags, const std::string& format) {
        RowFormatEdit.SetText(format);
        events.Fire(control_id::RowFormatEdit, FormEvent::Change);
        RowsByTags.SetChecked(byTags);
        events.Fire(control_id::RowsByTags, FormEvent::Click, byTags ? 1 : 0);
    }
};

}  // namespace

// The cases run on one form, each starting from the rows the case before left. A file without tags
// shows its name, an unknown field falls back to the artist and title format with a note, and with
// the checkbox off the same bad format gives no note.
TEST_F(RowsByTagsTest, EachFormatShowsTheTagsWithTheDurationAndTheMarker) {
    const struct {
        bool byTags;
        const char* format;
        Rows rows;
        const char* note;
    } cases[] = {
        {true, "[%artist% - ]%title%", {"ABBA - Waterloo [02:00]", "Intro [00:30]  <-", "c.flac [01:00]"}, ""},
        {true, "[%track%. ]%title% (%ext%)", {"1. Waterloo (mp3) [02:00]", "Intro (mp3) [00:30]  <-", "c.flac [01:00]"}, ""},
        {true, "%foo%", {"ABBA - Waterloo [02:00]", "Intro [00:30]  <-", "c.flac [01:00]"}, "Unknown field %foo%"},
        {false, "%foo%", {"C:\\M\\a.mp3 [02:00]", "C:\\M\\b.mp3 [00:30]  <-", "C:\\M\\c.flac [01:00]"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Show(c.byTags, c.format);
        EXPECT_EQ(ListBox1.Rows(), c.rows);
        EXPECT_EQ(RowFormatNote.Text(), c.note);
    }
}

// Saving takes the texts held in the store, not the rows on screen, so the file has paths even
// while titles are shown.
TEST_F(RowsByTagsTest, TheChoiceIsRememberedAndTheSavedTextsStayThePaths) {
    Show(true, "%title%");
    shell.saveAnswer = true;
    shell.saveFileName = "c:\\out.txt";
    form.Button4Click();
    EXPECT_EQ(files.Content("c:\\out.txt"), "C:\\M\\a.mp3 [02:00]\r\nC:\\M\\b.mp3 [00:30]  <-\r\nC:\\M\\c.flac [01:00]\r\n");
    const std::unique_ptr<MemForm> next = ExitAndRestart();
    EXPECT_TRUE(next->RowsByTags.Checked());
    EXPECT_EQ(next->RowFormatEdit.Text(), "%title%");
}
