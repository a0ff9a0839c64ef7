// What the drive selector and the directory tree show, from the file system.
#include <gtest/gtest.h>

#include "platform/text_path.h"
#include "tests/support/mem_filesystem.h"
#include "ui/directories.h"

using Names = std::vector<std::string>;

TEST(Directories, SubDirectoriesAreTheDirectoriesInTheSystemsOrderInLowerCase) {
    MemFileSystem files;
    // Rock is added before Jazz and expected first, so a sorted result would fail.
    files.AddDirectory("c:\\Music\\Rock");
    files.AddFile("c:\\Music\\song.mp3", 1);
    files.AddDirectory("c:\\Music\\Jazz");
    files.AddDirectory("c:\\Music\\Jazz\\Live");
    EXPECT_EQ(SubDirectories(files, "c:\\music"), (Names{"rock", "jazz"}));
    // A backslash at the end of the path makes no difference.
    EXPECT_EQ(SubDirectories(files, "c:\\music\\"), (Names{"rock", "jazz"}));
    EXPECT_EQ(SubDirectories(files, "c:\\music\\rock"), Names{});
    // A directory that does not exist gives an empty list, the same as one without subdirectories,
    // and no exception.
    EXPECT_EQ(SubDirectories(files, "c:\\nowhere"), Names{});
    EXPECT_TRUE(HasSubDirectories(files, "c:\\music"));
    EXPECT_TRUE(HasSubDirectories(files, "c:\\music\\jazz"));
    EXPECT_FALSE(HasSubDirectories(files, "c:\\music\\rock"));
    EXPECT_FALSE(HasSubDirectories(files, "c:\\nowhere"));
}

TEST(Directories, PathStepsGoFromTheDriveRootDownInLowerCase) {
    const std::pair<const char*, Names> cases[] = {
        {"c:\\", {"c:\\"}},
        {"C:\\Music\\Rock", {"c:\\", "music", "rock"}},
        {"d:\\a\\\\b\\", {"d:\\", "a", "b"}},
    };
    for (const auto& [path, steps] : cases) EXPECT_EQ(PathSteps(path), steps) << path;
}

TEST(Directories, DriveRowsListEveryDriveAndPickTheCurrentOnesRow) {
    MemFileSystem files;
    files.AddFile("d:\\x.mp3", 1);
    files.AddFile("c:\\y.mp3", 1);
    // The capital D must still match the row "d:", which is row 1 counted from 0.
    files.currentDirectory = "D:\\Music";
    const DriveRows drives = DriveBoxRows(files);
    EXPECT_EQ(drives.rows, (Names{"c:", "d:"}));
    EXPECT_EQ(drives.current, 1);
    // No file or directory was added on e:, so it has no row, and -1 stands for no current one.
    files.currentDirectory = "e:\\";
    EXPECT_EQ(DriveBoxRows(files).current, -1);
}

TEST(Directories, DirectoriesShowByTheirRealNamesInAnyScriptAndOnlyAsciiLettersAreLowered) {
    MemFileSystem files;
    files.AddDirectory("c:\\u\\Plain");
    files.AddDirectory("c:\\u\\\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac");  // Greek, capital first
    // Only a file is added here; its directory must be listed all the same.
    files.AddFile("c:\\u\\\xe6\x97\xa5\xe6\x9c\xac\\x.mp3", 1);
    files.AddItem("c:\\u", {"\xef\xbf\xbd", faDirectory, 0, true});  // no UTF-8 form: cannot be reached
    EXPECT_EQ(SubDirectories(files, "c:\\u"),
              (Names{"plain", "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac", "\xe6\x97\xa5\xe6\x9c\xac"}));
    // The name shown reaches the directory.
    EXPECT_NO_THROW(files.ChangeDirectory(JoinPath("c:\\u", SubDirectories(files, "c:\\u")[2])));
    // With the unreachable directory alone in c:\v, both functions must agree that there is
    // nothing to open; otherwise the tree would offer a branch that turns out empty.
    files.AddItem("c:\\v", {"\xef\xbf\xbd", faDirectory, 0, true});
    EXPECT_EQ(SubDirectories(files, "c:\\v"), Names{});
    EXPECT_FALSE(HasSubDirectories(files, "c:\\v"));
}
