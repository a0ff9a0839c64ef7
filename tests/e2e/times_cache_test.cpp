// Tarvolin.cache through the real program: a list timed exactly comes back the
// same after a restart, and a file changed in between shows its new length.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/mp3_builders.h"

using namespace uidriver;

namespace {

using Lines = std::vector<std::string>;

Lines SortedRows(HWND list) {
    Lines rows = Rows(list);
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

TEST_F(E2ETest, TheTimesCacheBringsBackTheListAndReadsAChangedFileAgain) {
    dir.Dir("music");
    dir.Write("music\\a.mp3", mp3bytes::InfoFile(384));   // 10.03 s
    dir.Write("music\\b.mp3", mp3bytes::InfoFile(2297));  // 60.00 s
    Start();
    SetChecked(control_id::CheckBox5, false);
    SetChecked(control_id::ExactTimesBox, true);
    SearchFor(dir.path + "\\music");
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 2; }));
    Settle(form);
    const Lines rows = SortedRows(C(control_id::ListBox1));
    ASSERT_EQ(rows, (Lines{"a.mp3 [00:10]", "b.mp3 [01:00]"}));
    const std::string total = TextOf(control_id::Label1);
    Exit();
    const std::string cache = ReadWholeFile(appDir + "\\Tarvolin.cache");
    EXPECT_EQ(cache.substr(0, 17), "Tarvolin cache 2\n");
    EXPECT_EQ(std::count(cache.begin(), cache.end(), '\n'), 3);

    Start();
    EXPECT_EQ(SortedRows(C(control_id::ListBox1)), rows);
    EXPECT_EQ(TextOf(control_id::Label1), total);
    Exit();

    dir.Write("music\\b.mp3", mp3bytes::InfoFile(1148));  // 29.99 s
    Start();
    EXPECT_EQ(SortedRows(C(control_id::ListBox1)), (Lines{"a.mp3 [00:10]", "b.mp3 [00:30]"}));
}
