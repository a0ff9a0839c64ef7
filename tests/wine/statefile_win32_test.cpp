/*
 * Runs the form's save (Button5Click) and load (LoadState) against a real MP3.CFG in a temporary
 * directory. The fixture gives every test its own directory and a form that works beside a
 * tarvolin.exe path there. A test fills the form or writes the file by hand, saves or loads, then
 * compares the bytes on disk, the form's contents and the directory listing. A refused save must
 * throw a RunError, keep what was there, leave no extra file and not ask the program to close.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "platform/text_path.h"
#include "platform/win32/file_replace.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"
#include "tests/wine/files_beside_exe.h"
#include "tests/wine/temp_dir.h"
#include "tests/wine/unix_link.h"

namespace {

// Binary mode keeps CR LF and Ctrl-Z as they are. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string BytesOnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The list includes "." and ".." and is not sorted. Comparing it whole reveals files that a save
// left behind.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    Win32FileSystem().Enumerate(dir + "\\*.*", faAnyFile, [&](const FoundItem& item) { names.push_back(item.Name); });
    return names;
}

// The order of the members matters: the paths are built from dir, and the form is built on files.
// They go in reverse, so the directory is removed last.
struct StateFileWin32Test : ::testing::Test {
    TempDir dir;
    FilesBesideExe files{dir.path + "\\tarvolin.exe"};
    std::string stateFile = dir.path + "\\MP3.CFG";
    MemForm m{files};
};

}  // namespace

TEST_F(StateFileWin32Test, SavesAndLoadsBesideTheExecutable) {
    dir.Dir("music");
    // At 128 kbit/s, 16000 bytes last one second (16000 * 8 / 128000), so the three songs give 1,
    // 2 and 3 seconds and the label a total of 6.
    dir.File("music\\a.mp3", 16000);
    dir.File("music\\b.mp3", 32000);
    dir.File("music\\c.mp3", 48000);
    const std::string music = dir.path + "\\music\\";
    m.Edit1.SetText(dir.path + "\\music");
    m.form.Button1Click();
    m.Store.Mark(1);
    m.Store.SetCurrentIndex(1);
    m.form.Button5Click();
    // Only the line of b.mp3, the song marked above, ends in A. The last line ends in the current
    // index, 1.
    EXPECT_EQ(BytesOnDisk(stateFile),
              music + "a.mp3B\r\n" + music + "b.mp3A\r\n" + music + "c.mp3B\r\nABAB12800001\r\n");
    EXPECT_EQ(m.shell.closeRequests, 1);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{".", "..", "MP3.CFG", "music"}));

    // A second form stands for a restart: the songs, the index and the rows it shows can come only
    // from the saved file.
    MemForm next(files);
    next.form.LoadState();
    // The rows show the directory in upper case, while the path in the store keeps the case it was
    // saved with.
    std::string upper = music;
    UpcaseDirectory(upper);
    EXPECT_EQ(next.ListBox1.Rows(), (std::vector<std::string>{upper + "a.mp3 [00:01]", upper + "b.mp3 [00:02]  <-",
                                                              upper + "c.mp3 [00:03]"}));
    EXPECT_EQ(next.Store.Current(), 1);
    EXPECT_EQ(next.Store.CurrentPath(), music + "b.mp3");
    EXPECT_EQ(next.Label1.Text(), "3 [00:00:06]");
    EXPECT_TRUE(next.shell.errors.empty());
}

TEST_F(StateFileWin32Test, ReadsTheBytesAsTheyAreOnDisk) {
    dir.File("a.mp3", 16000);
    // A lone line feed stays in its line; Ctrl-Z ends the file.
    const std::string file = dir.path + "\\a.mp3";
    // The second name ends in a line feed and so finds no file, which leaves one row. If reading
    // went on after Ctrl-Z, the last line would bring 128 and index 1. It is a separate literal
    // because A and B would otherwise be read as further digits of the hex escape.
    dir.Write("MP3.CFG", file + "A\r\n" + file + "\nB\r\nBABA06400000\r\n\x1a" + "ABAB12800001\r\n");
    m.form.LoadState();
    EXPECT_EQ(m.ListBox1.Rows(), std::vector<std::string>{"a.mp3 [00:01]  <-"});
    EXPECT_FALSE(m.CheckBox5.Checked());
    EXPECT_EQ(m.Edit2.Text(), "64");
    EXPECT_EQ(m.Store.Current(), 0);
}

TEST_F(StateFileWin32Test, FailedReplaceKeepsTheOldFile) {
    // The directory's read-only attribute does not stop writes (not on Windows, not under
    // Wine running as root), so the replace is made to fail by another program holding
    // the old file open, and by a directory in the file's place.
    const std::string old = "c:\\m\\old.mp3B\r\nABAB12800000\r\n";
    // An empty form would save the settings line alone, so a save that went through would change
    // these bytes.
    dir.Write("MP3.CFG", old);
    // Share mode 0 refuses every other open of the file, also for deleting or renaming, until the
    // handle is closed.
    const HANDLE held =
        CreateFileA(stateFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    try {
        m.form.Button5Click();
        // ADD_FAILURE does not leave the test, so the handle below is still closed.
        ADD_FAILURE() << "the save went through";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    // This has to come before the comparison: while the file is held, BytesOnDisk could not open
    // it either and would return an empty string.
    CloseHandle(held);
    EXPECT_EQ(BytesOnDisk(stateFile), old);
    EXPECT_EQ(m.shell.closeRequests, 0);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{".", "..", "MP3.CFG"}));
}

// A directory named MP3.CFG can be neither replaced nor read as a file. Both ways must raise an
// error, not pass it off as a missing state file.
TEST_F(StateFileWin32Test, DirectoryInTheFilesPlaceFailsBothWays) {
    dir.Dir("MP3.CFG");
    EXPECT_THROW(m.form.Button5Click(), RunError);
    EXPECT_EQ(m.shell.closeRequests, 0);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{".", "..", "MP3.CFG"}));
    try {
        m.form.LoadState();
        ADD_FAILURE() << "the load went on";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
}

TEST_F(StateFileWin32Test, LinesWithANulOrAPatternNameNoFile) {
    dir.File("x.mp3", 16000);
    const std::string file = dir.path + "\\x.mp3";
    // The first path, cut at its NUL, would be x.mp3. The others match x.mp3 as patterns; the last
    // one is "x.mp?".
    const std::string lines[] = {file + '\0' + "tail", dir.path + "\\*", dir.path + "\\?.mp3",
                                 file.substr(0, file.size() - 1) + "?"};
    for (const std::string& path : lines) {
        SCOPED_TRACE(testing::PrintToString(path));
        // Without this check the test could pass merely because the look-up found nothing.
        ASSERT_TRUE(files.Enumerate(path, faAnyFile, [](const FoundItem&) {}));  // the system's look-up finds x.mp3
        // The bad line comes first, yet index 0 belongs to x.mp3 after loading: a dropped line
        // takes no place in the list.
        dir.Write("MP3.CFG", path + "B\r\n" + file + "A\r\nBBBB12800000\r\n");
        m.form.LoadState();
        EXPECT_EQ(m.ListBox1.Rows(), std::vector<std::string>{"x.mp3 [00:01]  <-"});
    }
}

TEST_F(StateFileWin32Test, PathsPastTheOldLimitComeBackAfterARestart) {
    const std::string a(120, 'a'), b(120, 'b'), name = std::string(100, 'n') + ".mp3";
    // CreateDirectoryW makes one level at a time, so the outer folder comes first.
    dir.WideDir(TempDir::Wide(a));
    dir.WideDir(TempDir::Wide(a + "\\" + b));
    dir.WideFile(TempDir::Wide(a + "\\" + b + "\\" + name), 16000);
    const std::string file = dir.path + "\\" + a + "\\" + b + "\\" + name;
    ASSERT_GT(file.size(), 318u);
    // With this box off, the row expected below is the bare name without its directory.
    m.CheckBox5.UserSets(false);
    m.Edit1.SetText(dir.path + "\\" + a);
    m.form.Button1Click();
    m.form.Button5Click();
    // The three extra characters are the letter B and the CR LF.
    EXPECT_EQ(BytesOnDisk(stateFile).substr(0, file.size() + 3), file + "B\r\n");

    MemForm next(files);
    next.form.LoadState();
    EXPECT_EQ(next.ListBox1.Rows(), std::vector<std::string>{name + " [00:01]"});
    EXPECT_EQ(next.Store.Path(0), file);
}

TEST_F(StateFileWin32Test, ReadOnlyStateFileIsRefusedAndKept) {
    // Wine itself would replace it; Windows refuses, and so does the program.
    const std::string old = "c:\\m\\old.mp3B\r\nABAB12800000\r\n";
    dir.Write("MP3.CFG", old);
    // The attribute need not be taken off again: TempDir resets it before deleting.
    ASSERT_TRUE(SetFileAttributesA(stateFile.c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        m.form.Button5Click();
        ADD_FAILURE() << "the save went through";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    EXPECT_EQ(BytesOnDisk(stateFile), old);
    EXPECT_EQ(m.shell.closeRequests, 0);
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{".", "..", "MP3.CFG"}));
}

// The save must write through the link into the real file. Replacing the name itself would leave a
// plain file here and old data in store. The link can only be made under Wine.
TEST_F(StateFileWin32Test, SymbolicLinkIsFollowedAndStaysALink) {
    dir.Dir("store");
    dir.Write("store\\real.cfg", "c:\\m\\old.mp3B\r\nABAB12800000\r\n");
    // The relative target counts from the folder of the link, not from the current directory.
    ASSERT_TRUE(MakeUnixSymlink("store/real.cfg", stateFile));
    m.form.Button5Click();
    const std::string saved = BytesOnDisk(dir.path + "\\store\\real.cfg");
    // The form has no songs, so the settings line is all it saves.
    EXPECT_EQ(saved, "ABAB12800000\r\n");
    EXPECT_EQ(BytesOnDisk(stateFile), saved);
    // Still a link: the system names the file it leads to, not the link.
    const std::wstring target = FinalPath(WidePath(stateFile));
    // "\store\real.cfg" is 15 characters long; lower case makes the comparison independent of how
    // the system spells the path.
    EXPECT_EQ(LowerCase(std::string(target.end() - 15, target.end())), "\\store\\real.cfg");
    EXPECT_EQ(Names(dir.path), (std::vector<std::string>{".", "..", "MP3.CFG", "store"}));
    EXPECT_EQ(Names(dir.path + "\\store"), (std::vector<std::string>{".", "..", "real.cfg"}));
}
