// A search over a tree that takes a while: the window answers and shows the
// counts growing while it runs, and Esc stops it with what was found listed.
#include <string>

#include "tests/e2e/e2e_fixture.h"

using namespace uidriver;

namespace {

constexpr int kDirs = 2000;
constexpr int kFilesPerDir = 5;

struct SearchStopTest : E2ETest {
    // tree\d0000 ... with empty .mp3 files: directories cost the search most.
    void MakeTree() {
        dir.Dir("tree");
        for (int d = 0; d < kDirs; ++d) {
            const std::string sub = "tree\\d" + std::to_string(10000 + d);
            dir.Dir(sub);
            for (int f = 0; f < kFilesPerDir; ++f) dir.File(sub + "\\" + std::to_string(f) + ".mp3", 0);
        }
    }

    // The number a label starts with.
    int Number(int id) const { return std::stoi(TextOf(id)); }
};

}  // namespace

TEST_F(SearchStopTest, EscStopsALongSearchAndWhatWasFoundStaysListed) {
    MakeTree();
    Start();
    SetForegroundWindow(form);  // the key goes to the window in front
    SearchFor(dir.path + "\\tree");
    // Read from this process while the search runs: the window answers.
    ASSERT_TRUE(WaitUntil(20000, [&] { return Number(control_id::Label4) > 0; }));
    const int dirsSeen = Number(control_id::Label4);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil(20000, [&] { return TextOf(control_id::Label4).find(" (stopped)") != std::string::npos; }));
    Settle(form);
    const int listed = static_cast<int>(Rows(C(control_id::ListBox1)).size());
    const int dirs = Number(control_id::Label4);
    EXPECT_GE(dirs, dirsSeen);
    EXPECT_LT(dirs, kDirs);
    EXPECT_EQ(listed, dirs * kFilesPerDir);  // the files of the directories searched after the first
    EXPECT_EQ(TextOf(control_id::Label1), std::to_string(listed) + " [00:00:00]");
    EXPECT_EQ(Selection(C(control_id::ListBox1)), 0);
    EXPECT_EQ(FindBox(form), nullptr);
}
