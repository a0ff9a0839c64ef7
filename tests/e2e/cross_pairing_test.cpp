// A program of one width driving a player of the other, as a 64-bit Tarvolin
// drives a 32-bit player on Windows. The other width's stand-in is named by
// TARVOLIN_CROSS_STANDIN; scripts/test.sh sets it where both widths run.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/wine/standin_process.h"

using namespace uidriver;

using CrossPairingTest = E2ETest;

TEST_F(CrossPairingTest, PlayerOfTheOtherWidthIsFoundPlaysANameAbove127AndAnswersTheClock) {
    const char* otherStandin = std::getenv("TARVOLIN_CROSS_STANDIN");
    if (!otherStandin || !*otherStandin) GTEST_SKIP() << "TARVOLIN_CROSS_STANDIN names no stand-in of the other width";

    dir.Dir("music");
    const std::string name = "caf\xE9 \xFC\x80.mp3";
    dir.File("music\\" + name, 16000);
    const std::string path = dir.path + "\\music\\" + name;
    StandinProcess standin(StandinProcess::Program{otherStandin}, "--length 600");
    ASSERT_NE(standin.Window(), nullptr) << "the stand-in " << otherStandin << " did not start";
    Start();
    EXPECT_EQ(TextOf(control_id::GroupBox1), "WinAmp Player  ver. 2.04");

    SearchFor(dir.path + "\\music");
    HWND list = C(control_id::ListBox1);
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(list).size() == 1; }));
    Settle(form);
    DoubleClickAt(RowPoint(list, 0));
    ASSERT_TRUE(standin.WaitForLog("play " + path));
    EXPECT_EQ(standin.Count("name copydata " + path), 1);
    EXPECT_EQ(standin.ReceivedNames(), std::vector<std::string>{path});
    ASSERT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Label6) == "[10:00]"; })) << TextOf(control_id::Label6);
    ASSERT_TRUE(WaitUntil(10000, [&] { return TrackPosition(C(control_id::TrackBar1)) >= 1; }));
    // The window shows the name in UTF-8; the player got it in the code page.
    EXPECT_EQ(TextOf(control_id::Label9), dir.path + "\\music\\caf\xc3\xa9 \xc3\xbc\xe2\x82\xac.mp3");
}
