// What the drive selector and the directory tree show, from the file system.
#include <gtest/gtest.h>

#include "tests/support/mem_filesystem.h"
#include "ui/directories.h"

using Names = std::vector<std::string>;

TEST(Directories, SubDirectoriesAreTheDirectoriesInTheSystemsOrderInLowerCase) {
    MemFileSystem files;
    files.AddDirectory("c:\\Music\\Rock");
    files.AddFile("c:\\Music\\song.mp3", 1);
    files.AddDirectory("c:\\Music\\Jazz");
    files.AddDirectory("c:\\Music\\Jazz\\Live");
    EXPECT_EQ(SubDirectories(files, "c:\\music"), (Names{"rock", "jazz"}));
    EXPECT_EQ(SubDirectories(files, "c:\\music\\"), (Names{"rock", "jazz"}));
    EXPECT_EQ(SubDirectories(files, "c:\\music\\rock"), Names{});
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
    files.currentDirectory = "D:\\Music";
    const DriveRows drives = DriveBoxRows(files);
    EXPECT_EQ(drives.rows, (Names{"c:", "d:"}));
    EXPECT_EQ(drives.current, 1);
    files.currentDirectory = "e:\\";
    EXPECT_EQ(DriveBoxRows(files).current, -1);
}

TEST(Directories, ADirectoryNamedOutsideTheCodePageShowsByItsShortNameOrNotAtAll) {
    MemFileSystem files;
    files.AddDirectory("c:\\u\\plain");
    files.AddItem("c:\\u", {"__~ONH", faDirectory, 0, true, ""});
    files.AddFile("c:\\u\\__~ONH\\x.mp3", 1);
    files.AddItem("c:\\u", {"", faDirectory, 0, true, ""});
    EXPECT_EQ(SubDirectories(files, "c:\\u"), (Names{"plain", "__~onh"}));
    // The name shown reaches the directory.
    EXPECT_NO_THROW(files.ChangeDirectory(JoinPath("c:\\u", SubDirectories(files, "c:\\u")[1])));
    files.AddItem("c:\\v", {"", faDirectory, 0, true, ""});
    EXPECT_EQ(SubDirectories(files, "c:\\v"), Names{});
    EXPECT_FALSE(HasSubDirectories(files, "c:\\v"));
}
