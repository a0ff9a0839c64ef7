/*
 * Runs the Win32 file copier on real files in a temporary directory: asking for drive space,
 * making folders, copying, reading back, removing and reporting failure. A byte pattern written
 * through Win32FileSystem is copied under a progress object that lets the copy go on, then
 * compared through the ByteSource that ReadBack returns. That source has to be let go before the
 * copy is removed.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/win32_file_copier.h"
#include "platform/win32/win32_filesystem.h"
#include "tests/wine/temp_dir.h"

namespace {

// Never stops the copy.
struct GoOn : CopyProgress {
    bool Copied(uint64_t, uint64_t) override { return true; }
};

// Bytes that differ from one place of the file to the next.
std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    // The first term repeats every 256 bytes and the second moves it on by one every 4096: offsets
    // 0 and 256 both hold 0, offset 4096 holds 1. A block written in its neighbour's place
    // therefore shows.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    return bytes;
}

std::string ReadAll(ByteSource& source, uint64_t offset, size_t n) {
    std::string bytes(n, '\0');
    // ReadAt's count cuts the string, so a read that meets the end of the file gives a shorter
    // string and not trailing nulls.
    bytes.resize(source.ReadAt(offset, &bytes[0], n));
    return bytes;
}

}  // namespace

TEST(Win32FileCopier, TheDriveOfAFolderNotMadeYetIsAsked) {
    TempDir dir;
    Win32FileCopier copier;
    DriveSpace made, notYet;
    ASSERT_TRUE(copier.SpaceOf(dir.path, made));
    ASSERT_TRUE(copier.SpaceOf(dir.path + "\\not\\made\\yet\\", notYet));
    EXPECT_GT(made.freeBytes, 0u);
    EXPECT_GE(made.clusterBytes, 512u);
    // True of powers of two: 4096 & 4095 is 0. Zero would pass too, but the check before has ruled
    // it out.
    EXPECT_EQ(made.clusterBytes & (made.clusterBytes - 1), 0u);
    // Free space can change between the two calls, so the cluster size is what shows that both
    // paths led to the same drive.
    EXPECT_EQ(notYet.clusterBytes, made.clusterBytes);
}

TEST(Win32FileCopier, CopiesIntoFoldersItMakesReadsTheCopyBackAndRemovesIt) {
    TempDir dir;
    Win32FileSystem files;
    Win32FileCopier copier;
    const std::string bytes = Pattern(3 * 1048576 + 1234);
    const std::string source = dir.path + "\\source.mp3";
    // The folders and "copy.mp3" add 251 characters to the temporary path, so 9 characters there
    // are enough to pass the 259 that MAX_PATH leaves for a path.
    const std::string folder = dir.path + "\\" + std::string(120, 'a') + "\\" + std::string(120, 'b') + "\\";
    const std::string target = folder + "copy.mp3";
    files.WriteContent(source, bytes);
    ASSERT_TRUE(copier.MakeFolders(folder));
    // Folders that are already there count as made.
    ASSERT_TRUE(copier.MakeFolders(folder));
    GoOn progress;
    ASSERT_EQ(copier.Copy(source, target, progress).outcome, CopyOutcome::Copied);
    ASSERT_EQ(copier.Copy(source, target, progress).outcome, CopyOutcome::Copied);  // over the first copy
    auto back = copier.ReadBack(target);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Size(), bytes.size());
    EXPECT_EQ(ReadAll(*back, 0, bytes.size()), bytes);
    // These 20 bytes lie across the 1 MiB mark at 1048576.
    EXPECT_EQ(ReadAll(*back, 1048570, 20), bytes.substr(1048570, 20));
    // Asks for 100 bytes where 4 are left and gets those 4.
    EXPECT_EQ(ReadAll(*back, bytes.size() - 4, 100), bytes.substr(bytes.size() - 4));
    EXPECT_EQ(ReadAll(*back, bytes.size(), 10), "");
    // Windows does not delete a file that is held open without delete sharing, so the reader goes
    // first.
    back.reset();
    EXPECT_TRUE(copier.Remove(target));
    EXPECT_FALSE(copier.ReadBack(target));
}

TEST(Win32FileCopier, RemovesACopyOfAReadOnlyFile) {
    TempDir dir;
    Win32FileCopier copier;
    dir.File("locked.mp3", 100, FILE_ATTRIBUTE_READONLY);
    GoOn progress;
    const std::string target = dir.path + "\\copy.mp3";
    ASSERT_EQ(copier.Copy(dir.path + "\\locked.mp3", target, progress).outcome, CopyOutcome::Copied);
    EXPECT_TRUE(copier.Remove(target));
    EXPECT_EQ(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(copier.Remove(target));
}

TEST(Win32FileCopier, AFailedCopySaysWhy) {
    TempDir dir;
    Win32FileCopier copier;
    GoOn progress;
    const CopyResult missing = copier.Copy(dir.path + "\\none.mp3", dir.path + "\\copy.mp3", progress);
    EXPECT_EQ(missing.outcome, CopyOutcome::Failed);
    EXPECT_EQ(missing.error, "File not found");
    // Now the source exists and the target's folder is what is missing, which has to give a
    // different text.
    dir.File("a.mp3", 100);
    const CopyResult noFolder = copier.Copy(dir.path + "\\a.mp3", dir.path + "\\no\\copy.mp3", progress);
    EXPECT_EQ(noFolder.outcome, CopyOutcome::Failed);
    EXPECT_EQ(noFolder.error, "Path not found");
}
