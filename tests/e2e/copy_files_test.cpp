// "Copy files..." through the real window: a searched list copied into a
// folder, numbered, with an M3U beside the copies; a second copy that finds
// them all there; and Esc in the middle of a copy of large files.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/support/mp3_builders.h"
#include "ui/copy_dialog.h"

using namespace uidriver;

namespace {

// Searches a folder of generated files into the main list, opens the modal copy dialog from it and
// checks both the closing box's text and the files on disk. SearchMusic has to come first, because
// it starts the program and fills the list. OpenCopy then stores the dialog's window in `copy`,
// which F and ClosingText read. ClosingText ends the round by waiting until that window is gone,
// so that a test can open the dialog again.
struct CopyFilesE2ETest : E2ETest {
    HWND copy = nullptr;

    // The files searched for in music\, listed by name alone.
    void SearchMusic(size_t count) {
        Start();
        Click(C(control_id::CheckBox5));  // "Add Sub" off: the rows are the names
        ASSERT_TRUE(WaitUntil(5000, [&] { return !Checked(C(control_id::CheckBox5)); }));
        EXPECT_FALSE(Enabled(C(control_id::CopyFiles))) << "nothing to copy yet";
        SearchFor(dir.path + "\\music");
        ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == count; }));
        ASSERT_TRUE(WaitUntil(5000, [&] { return Enabled(C(control_id::CopyFiles)); }));
        Settle(form);
    }

    void OpenCopy() {
        Click(C(control_id::CopyFiles));
        ASSERT_TRUE(WaitUntil(10000, [&] {
            copy = FindWindowW(L"TCopyFiles", L"Copy files");
            return copy && IsWindowVisible(copy);
        })) << "the dialog did not open";
        EXPECT_FALSE(TakesInput(form)) << "the dialog is modal";
    }

    // The dialog filled in and OK pressed; the closing box's text once it shows, and the box closed.
    std::string CopyNumberedWithM3u(const std::string& folder) {
        OpenCopy();
        SetText(F(copy_id::FolderEdit), folder);
        Click(F(copy_id::NumberNames));
        Click(F(copy_id::ListM3u));
        Click(F(copy_id::OkButton));
        return ClosingText();
    }

    // The 60 seconds cover the copy itself, as the box shows only at its end. With no box a
    // substitute text is returned, which then fails the caller's comparison and appears in its
    // message.
    std::string ClosingText() {
        HWND box = WaitForBox(copy, 60000);
        if (!box) return "no closing box";
        const std::string text = BoxText(box);
        PressBoxButton(box);
        // Waiting for the dialog to go keeps the next OpenCopy from finding the old window.
        WaitUntil(10000, [&] { return !IsWindow(copy); });
        Settle(form);
        return text;
    }

    HWND F(int id) const { return uidriver::Control(copy, id); }
};

}  // namespace

TEST_F(CopyFilesE2ETest, CopiesTheListNumberedWithAnM3uThenFindsThemAllThere) {
    dir.Dir("music");
    const std::pair<const char*, uint32_t> songs[] = {{"b.mp3", 1148}, {"a.mp3", 765}, {"c.mp3", 957}};
    for (const auto& [name, frames] : songs) dir.Write(std::string("music\\") + name, mp3bytes::InfoFile(frames));
    SearchMusic(3);
    const std::vector<std::string> rows = Rows(C(control_id::ListBox1));
    const std::string out = dir.path + "\\out\\car";

    const std::string first = CopyNumberedWithM3u(out);
    EXPECT_EQ(first.rfind("3 copied (", 0), 0u) << first;
    std::string playlist = ReadWholeFile(out + "\\car.m3u");
    size_t at = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i].substr(0, rows[i].find(' '));
        // The fixed "0" makes two digits, so row 0 gives "01 - " and the name; this holds for up
        // to nine rows.
        const std::string copied = "0" + std::to_string(i + 1) + " - " + name;
        EXPECT_EQ(ReadWholeFile(out + "\\" + copied), ReadWholeFile(dir.path + "\\music\\" + name)) << copied;
        // Each search begins where the previous name was found, so a play list in another order
        // gives npos. After a miss `at` stays put and the later names are still checked.
        const size_t named = playlist.find(copied, at);
        EXPECT_NE(named, std::string::npos) << copied << " in list order in:\n" << playlist;
        at = named == std::string::npos ? at : named;
    }
    EXPECT_EQ(Rows(C(control_id::ListBox1)), rows) << "the list does not change";
    EXPECT_TRUE(TakesInput(form));

    const std::string second = CopyNumberedWithM3u(out);
    EXPECT_NE(second.find("3 already there"), std::string::npos) << second;
}

TEST_F(CopyFilesE2ETest, EscInTheMiddleLeavesNoFileHalfCopied) {
    constexpr size_t kFiles = 8;
    // 100663296 bytes; eight such files give Esc time to land in mid-copy, and one size still fits
    // in nFileSizeLow alone.
    constexpr size_t kBytes = 96u << 20;
    dir.Dir("music");
    for (size_t i = 0; i < kFiles; ++i) dir.Write("music\\" + std::to_string(i) + ".mp3", std::string(kBytes, char('a' + i)));
    SearchMusic(kFiles);
    OpenCopy();
    const std::string out = dir.path + "\\out";
    SetText(F(copy_id::FolderEdit), out);
    Click(F(copy_id::OkButton));
    // Esc pressed before the copy runs would only close the dialog and prove nothing about a
    // half-copied file.
    ASSERT_TRUE(WaitUntil(30000, [&] { return Text(F(copy_id::Status)).rfind("Copying", 0) == 0; }));
    PressKey(VK_ESCAPE);
    const std::string closing = ClosingText();
    EXPECT_NE(closing.find("cancelled"), std::string::npos) << closing;
    size_t whole = 0;
    for (size_t i = 0; i < kFiles; ++i) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        // A file that is absent is a right outcome; only one that is there must have its full
        // size.
        if (!GetFileAttributesExA((out + "\\" + std::to_string(i) + ".mp3").c_str(), GetFileExInfoStandard, &data))
            continue;
        EXPECT_EQ(data.nFileSizeLow, kBytes) << i << ".mp3 is left part copied";
        ++whole;
    }
    EXPECT_LT(whole, kFiles) << "Esc stopped the copy";
}
