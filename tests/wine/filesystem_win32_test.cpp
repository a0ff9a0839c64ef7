#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"
#include "tests/wine/temp_dir.h"

namespace {

std::vector<FoundItem> List(FileSystem& fs, const std::string& pattern, uint32_t mask = faAnyFile) {
    std::vector<FoundItem> out;
    fs.Enumerate(pattern, mask, [&](const FoundItem& item) { out.push_back(item); });
    return out;
}

}  // namespace

TEST(Win32FileSystem, ListsEveryKindOfFileWithItsSize) {
    TempDir dir;
    dir.File("a.mp3", 1234);
    dir.File("hidden.mp3", 10, FILE_ATTRIBUTE_HIDDEN);
    dir.File("readonly.mp3", 20, FILE_ATTRIBUTE_READONLY);
    dir.File("system.mp3", 30, FILE_ATTRIBUTE_SYSTEM);
    dir.Dir("sub");
    Win32FileSystem fs;
    const auto items = List(fs, dir.path + "\\*.*");
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.Name);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "a.mp3", "hidden.mp3", "readonly.mp3", "sub", "system.mp3"}));
    EXPECT_EQ(items[2].Size, 1234u);
    EXPECT_TRUE(items[3].Attributes & faHidden);
    EXPECT_TRUE(items[5].Attributes & faDirectory);
    // Without the hidden, system and directory bits in the mask those items are left out.
    EXPECT_EQ(List(fs, dir.path + "\\*.*", faReadOnly | faArchive).size(), 2u);
    const auto exact = List(fs, dir.path + "\\A.MP3");
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].Size, 1234u);
    EXPECT_FALSE(fs.Enumerate(dir.path + "\\missing\\*.*", faAnyFile, [](const FoundItem&) {}));
}

TEST(Win32FileSystem, SearchOverARealTreeWithOrWithoutTrailingBackslash) {
    TempDir dir;
    dir.File("top.mp3", 16000);
    dir.Dir("a");
    dir.File("a\\deep.MP3", 32000);
    dir.File("a\\note.txt", 5);
    Win32FileSystem fs;
    MemForm m;
    m.form.Files = &fs;
    m.CheckBox5.SetChecked(false);
    for (const std::string& start : {dir.path, dir.path + "\\"}) {
        m.Edit1.SetText(start);
        m.form.Button1Click();
        EXPECT_EQ(m.ListBox1.Rows(), (std::vector<std::string>{"top.mp3 [00:01]", "deep.MP3 [00:02]"}));
        EXPECT_EQ(m.Label4.Text(), "1");
        EXPECT_EQ(m.form.Store.Paths[1], dir.path + "\\a\\deep.MP3");
    }
}

TEST(Win32FileSystem, DriveRootIsSearchedAsLetterColonBackslash) {
    Win32FileSystem fs;
    std::vector<FoundItem> items = List(fs, "c:\\*.*");
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) EXPECT_NE(item.Name, ".");
}

TEST(Win32FileSystem, ReplaceAndWriteContent) {
    TempDir dir;
    Win32FileSystem fs;
    const std::string file = dir.path + "\\state.txt";
    fs.ReplaceContent(file, "one\r\n");
    fs.ReplaceContent(file, "two\r\n");
    EXPECT_EQ(fs.ReadContent(file), "two\r\n");
    fs.WriteContent(file, "three");
    EXPECT_EQ(fs.ReadContent(file), "three");
    EXPECT_THROW(fs.WriteContent(dir.path + "\\no\\such\\dir\\x.txt", "x"), RunError);
    EXPECT_EQ(List(fs, dir.path + "\\*.*").size(), 3u);  // ".", ".." and the file: no temporary left
}
