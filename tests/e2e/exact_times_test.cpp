// "Exact times" and Tarvolin.ini: lengths read from the files, and the option
// and the window's place kept from one run to the next.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/mp3_builders.h"

using namespace uidriver;

namespace {

using Lines = std::vector<std::string>;

struct ExactTimesE2ETest : E2ETest {
    std::string iniFile = appDir + "\\Tarvolin.ini";

    // Three files at 64 kbit/s, each with an Info header: each plays twice
    // as long as its size says at the 128 kbit/s the estimate takes.
    void MakeMusic() {
        dir.Dir("music");
        dir.Write("music\\a.mp3", mp3bytes::InfoFile(96, 342));  // 2.5 s, 20,176 bytes
        dir.Write("music\\b.mp3", mp3bytes::InfoFile(384));      // 10.03 s, 80,080 bytes
        dir.Write("music\\c.mp3", mp3bytes::InfoFile(2297));     // 60.00 s, 477,984 bytes
    }

    // Searches the music folder, the rows without their directory; the rows, sorted.
    Lines SearchMusic(bool exact) {
        SetChecked(control_id::CheckBox5, false);
        SetChecked(control_id::ExactTimesBox, exact);
        SendMessageW(C(control_id::ListBox1), LB_RESETCONTENT, 0, 0);
        SearchFor(dir.path + "\\music");
        EXPECT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 3; }));
        Settle(form);
        Lines rows = uidriver::Rows(C(control_id::ListBox1));
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

}  // namespace

TEST_F(ExactTimesE2ETest, SearchShowsTheFilesOwnLengthsWithTheOptionAndTheEstimatesWithout) {
    MakeMusic();
    Start();
    EXPECT_FALSE(Checked(C(control_id::ExactTimesBox)));
    EXPECT_EQ(TextOf(control_id::ExactTimesBox), "Exact times");
    EXPECT_EQ(SearchMusic(true), (Lines{"a.mp3 [00:02]", "b.mp3 [00:10]", "c.mp3 [01:00]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:01:12]");
    EXPECT_EQ(SearchMusic(false), (Lines{"a.mp3 [00:01]", "b.mp3 [00:05]", "c.mp3 [00:30]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:00:36]");
}

TEST_F(ExactTimesE2ETest, TheOptionAndTheWindowsPlaceSurviveARestart) {
    MakeMusic();
    Start();
    SearchMusic(true);
    const Lines listed = uidriver::Rows(C(control_id::ListBox1));
    SetWindowPos(form, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(WaitUntil(5000, [&] { return ScreenRect(form).left == 200 && ScreenRect(form).top == 150; }));
    Exit();
    const char* const settings[][3] = {
        {"Options", "ExactTimes", "1"},
        {"Options", "PlaylistFolder", ""},
        {"Window", "Left", "200"},
        {"Window", "Top", "150"},
    };
    for (const auto& [section, key, value] : settings) {
        char read[MAX_PATH] = {};
        GetPrivateProfileStringA(section, key, "(none)", read, sizeof read, iniFile.c_str());
        EXPECT_EQ(std::string(read), value) << section << "." << key;
    }
    // The state file keeps its format: the entries in the list's order, then the options line.
    std::string saved;
    for (const std::string& row : listed) saved += dir.path + "\\music\\" + row.substr(0, row.find(' ')) + "B\r\n";
    EXPECT_EQ(ReadWholeFile(stateFile), saved + "BBAB12800000\r\n");

    Start();
    EXPECT_TRUE(Checked(C(control_id::ExactTimesBox)));
    EXPECT_EQ(ScreenRect(form).left, 200);
    EXPECT_EQ(ScreenRect(form).top, 150);
    Lines rows = uidriver::Rows(C(control_id::ListBox1));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (Lines{"a.mp3 [00:02]", "b.mp3 [00:10]", "c.mp3 [01:00]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:01:12]");
}

TEST_F(ExactTimesE2ETest, APlaceOffEveryScreenOpensTheWindowWhereItWasDesigned) {
    dir.Write("app\\Tarvolin.ini", "[Window]\r\nLeft=-5000\r\nTop=-5000\r\n[Options]\r\nExactTimes=1\r\n");
    Start();
    EXPECT_TRUE(Checked(C(control_id::ExactTimesBox)));
    EXPECT_EQ(ScreenRect(form).left, 111);
    EXPECT_EQ(ScreenRect(form).top, 56);
}
