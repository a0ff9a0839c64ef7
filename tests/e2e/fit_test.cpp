// "Fit to length" through the real window: the dialog on a folder of files of
// known lengths, fitted to a CD and to a typed length, applied, and its discs saved.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/mp3_builders.h"
#include "ui/fit_dialog.h"

using namespace uidriver;

namespace {

using Lines = std::vector<std::string>;

// Fills the main list with four files, opens the modal fitting dialog over it and reads both
// windows. SearchMusic has to run before OpenFit, which stores the dialog in fit, where F looks up
// its controls. The dialog fits by the lengths in the Info headers, while the rows show estimates
// from the file sizes, about half as long.
struct FitE2ETest : E2ETest {
    HWND fit = nullptr;

    // 19.98 s, 29.99 s, 25.00 s and 70.01 s, each with an Info header.
    void SearchMusic() {
        dir.Dir("music");
        dir.Dir("lists");
        const std::pair<const char*, uint32_t> songs[] = {{"a", 765}, {"b", 1148}, {"c", 957}, {"d", 2680}};
        for (const auto& [name, frames] : songs) dir.Write(std::string("music\\") + name + ".mp3", mp3bytes::InfoFile(frames));
        Start();
        Click(C(control_id::CheckBox5));  // "Add Sub" off: the rows are the names
        ASSERT_TRUE(WaitUntil(5000, [&] { return !Checked(C(control_id::CheckBox5)); }));
        SearchFor(dir.path + "\\music");
        ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 4; }));
        Settle(form);
    }

    void OpenFit() {
        Click(C(control_id::FitToLengthButton));
        // Each poll looks the window up again and reads its controls only once it is visible; a
        // row in the disc list shows that the first split is done.
        ASSERT_TRUE(WaitUntil(10000, [&] {
            fit = FindWindowW(L"TFitToLength", L"Fit to length");
            return fit && IsWindowVisible(fit) && !Rows(F(fit_id::DiscList)).empty();
        })) << "the dialog did not show a disc";
        EXPECT_FALSE(TakesInput(form)) << "the dialog is modal";
    }

    HWND F(int id) const { return uidriver::Control(fit, id); }
    std::string MusicPath(const char* name) const { return dir.path + "\\music\\" + name; }
};

}  // namespace

TEST_F(FitE2ETest, FitsToACdAndToATypedLengthAppliesItAndSavesTheDiscs) {
    SearchMusic();
    OpenFit();
    // The real lengths add up to 144.98 s and the 2 s gap counts for all four tracks: 152.98 s,
    // shown as 2:33, which with 1:17:27 free makes 80 minutes.
    EXPECT_EQ(Rows(F(fit_id::DiscList)), Lines{"Disc 1: 4 tracks, 2:33, 1:17:27 free"});
    EXPECT_TRUE(Checked(F(fit_id::Preset1)));
    EXPECT_EQ(Text(F(fit_id::GapEdit)), "2");
    EXPECT_EQ(Text(F(fit_id::TracksEdit)), "99");

    SetText(F(fit_id::GapEdit), "0");
    SetText(F(fit_id::LengthEdit), "1:00");
    EXPECT_TRUE(Checked(F(fit_id::Typed)));
    Click(F(fit_id::Split));
    ASSERT_TRUE(WaitUntil(5000, [&] { return Rows(F(fit_id::DiscList)).size() == 2; }));
    // b and c take 54.99 s of the 60; a would bring that to 74.97 s, so it goes on disc 2. d runs
    // 70.01 s and fits no disc, though its row shows the 35 s estimate.
    EXPECT_EQ(Rows(F(fit_id::DiscList)), (Lines{"Disc 1: 2 tracks, 0:55, 0:05 free", "Disc 2: 1 track, 0:20, 0:40 free"}));
    EXPECT_EQ(Rows(F(fit_id::LeftOutList)), Lines{"Longer than the length: d.mp3 [00:35]"});

    Click(F(fit_id::SaveButton));
    HWND save = WaitForBox(fit);
    ASSERT_NE(save, nullptr);
    AnswerSaveDialog(save, dir.path + "\\lists\\set.m3u");
    // Each disc gets its own numbered file, so the wait is for the last one.
    ASSERT_TRUE(WaitUntil(10000, [&] { return FileExists(dir.path + "\\lists\\set-2.m3u"); }));
    Settle(fit);
    EXPECT_EQ(ReadWholeFile(dir.path + "\\lists\\set-1.m3u"), "#EXTM3U\r\n#EXTINF:15,b.mp3\r\n" + MusicPath("b.mp3") +
                                                                  "\r\n#EXTINF:12,c.mp3\r\n" + MusicPath("c.mp3") + "\r\n");
    EXPECT_EQ(ReadWholeFile(dir.path + "\\lists\\set-2.m3u"), "#EXTM3U\r\n#EXTINF:10,a.mp3\r\n" + MusicPath("a.mp3") + "\r\n");
    EXPECT_EQ(Rows(C(control_id::ListBox1)).size(), 4u) << "saving leaves the list as it is";

    Click(F(fit_id::ApplyButton));
    ASSERT_TRUE(WaitUntil(5000, [&] { return !IsWindow(fit); }));
    Settle(form);
    // Applying leaves the entries in disc order without d; 15 + 12 + 10 s give the 37 s below.
    EXPECT_EQ(Rows(C(control_id::ListBox1)), (Lines{"b.mp3 [00:15]", "c.mp3 [00:12]", "a.mp3 [00:10]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:00:37]");
    EXPECT_TRUE(TakesInput(form));
}

TEST_F(FitE2ETest, EscClosesTheDialogAndChangesNothing) {
    SearchMusic();
    OpenFit();
    SetText(F(fit_id::LengthEdit), "0:30");
    // Keystrokes go to the foreground window, so the dialog has to be in front before Esc.
    SetForegroundWindow(fit);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil(5000, [&] { return !IsWindow(fit); }));
    Settle(form);
    EXPECT_EQ(Rows(C(control_id::ListBox1)).size(), 4u);
    EXPECT_EQ(TextOf(control_id::Label1), "4 [00:01:12]");
}
