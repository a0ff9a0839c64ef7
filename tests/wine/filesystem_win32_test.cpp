/*
 * Checks the Win32 file system against real directories: listing, look-up, reading, writing and
 * replacing, with long paths and names outside ASCII among them. TempDir builds the tree, and the
 * results are read either from the file system directly or through a MemForm that searches it as
 * the program's form does. In those searches the start directory goes into Edit1 before
 * Button1Click, and the outcome is read from the list rows and the store of paths. One test
 * changes the process's current directory and has to put it back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/text_path.h"
#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"
#include "tests/wine/temp_dir.h"
#include "ui/directories.h"

namespace {

// Collects the items in the order they are reported. Enumerate's result is dropped, so a directory
// that cannot be listed and a pattern that matches nothing both give an empty list.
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
    // The order counts here, and the indexes below rest on it: 2 is a.mp3, 3 is hidden.mp3 and 5
    // is sub.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "a.mp3", "hidden.mp3", "readonly.mp3", "sub", "system.mp3"}));
    EXPECT_EQ(items[2].Size, 1234u);
    EXPECT_TRUE(items[3].Attributes & faHidden);
    EXPECT_TRUE(items[5].Attributes & faDirectory);
    // Without the hidden, system and directory bits in the mask those items are left out.
    EXPECT_EQ(List(fs, dir.path + "\\*.*", faReadOnly | faArchive).size(), 2u);
    // A pattern without wildcards finds the one file, whatever the case of its letters.
    const auto exact = List(fs, dir.path + "\\A.MP3");
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].Size, 1234u);
    EXPECT_FALSE(fs.Enumerate(dir.path + "\\missing\\*.*", faAnyFile, [](const FoundItem&) {}));
}

// A look-up reports what an enumeration of the same path reports first, with
// the name as the path spells it; a path ending in a separator names nothing.
TEST(Win32FileSystem, ALookUpFindsWhatAnEnumerationOfThePathFinds) {
    TempDir dir;
    // 254 characters, just within the 255 that Windows file systems commonly allow for one name,
    // while the whole path goes past MAX_PATH.
    const std::string longName = std::string(250, 'f') + ".mp3";
    dir.File("a.mp3", 1234);
    dir.File("hidden.mp3", 10, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    dir.Dir("sub");
    dir.WideFile(TempDir::Wide("sub\\" + longName), 77777);
    // Other letter case, trailing separators, dots and spaces, and steps through "..": the
    // enumeration decides for each what is right. The last path has a null in its middle and is
    // joined from pieces, because a plain literal would end there.
    const std::string relatives[] = {"a.mp3", "A.MP3", "hidden.mp3", "sub", "sub\\", "sub/", "missing.mp3",
                                     "sub\\..\\a.mp3", "sub/../a.mp3", "sub\\.\\..\\\\a.mp3", "a.mp3.", "a.mp3 ",
                                     "sub\\" + longName,
                                     std::string("a.mp3") + '\0' + "tail"};
    Win32FileSystem fs;
    for (const std::string& relative : relatives) {
        SCOPED_TRACE(relative);
        const std::string path = dir.path + "\\" + relative;
        const std::vector<FoundItem> listed = List(fs, path);
        FoundItem item;
        // Both must agree on whether the path names anything; where it does not, there is no item
        // to compare.
        ASSERT_EQ(fs.Lookup(path, item), !listed.empty());
        if (listed.empty()) continue;
        EXPECT_EQ(item.Size, listed[0].Size);
        EXPECT_EQ(item.Attributes, listed[0].Attributes);
        // Windows reads a path up to its first null, so "a.mp3", null, "tail" is expected as
        // "a.mp3". Without a null, find gives npos and the whole string is kept.
        const std::string passed = relative.substr(0, relative.find('\0'));
        // The expected name is what follows the last separator: "sub/../a.mp3" gives "a.mp3", and
        // "A.MP3" stays in capitals although the file is a.mp3. With no separator, npos + 1 wraps
        // to 0 and the whole string is taken.
        EXPECT_EQ(item.Name, passed.substr(passed.find_last_of("\\/") + 1));
    }
}

TEST(Win32FileSystem, SearchOverARealTreeWithOrWithoutTrailingBackslash) {
    TempDir dir;
    // The sizes decide the times in the rows: 16000 bytes show as 00:01 and 32000 as 00:02.
    dir.File("top.mp3", 16000);
    dir.Dir("a");
    dir.File("a\\deep.MP3", 32000);
    dir.File("a\\note.txt", 5);
    Win32FileSystem fs;
    MemForm m(fs);
    m.CheckBox5.UserSets(false);
    // The same form searches twice, so equal rows also show that the second search replaces the
    // first one's rows, and the stored path shows that no separator is doubled.
    for (const std::string& start : {dir.path, dir.path + "\\"}) {
        m.Edit1.SetText(start);
        m.form.Button1Click();
        EXPECT_EQ(m.ListBox1.Rows(), (std::vector<std::string>{"top.mp3 [00:01]", "deep.MP3 [00:02]"}));
        EXPECT_EQ(m.Label4.Text(), "1");
        EXPECT_EQ(m.Store.Path(1), dir.path + "\\a\\deep.MP3");
    }
}

TEST(Win32FileSystem, DriveRootIsSearchedAsLetterColonBackslash) {
    Win32FileSystem fs;
    std::vector<FoundItem> items = List(fs, "c:\\*.*");
    // The directory's letter case differs between systems, so the names are compared without it.
    const auto windows = std::find_if(items.begin(), items.end(),
                                      [](const FoundItem& item) { return lstrcmpiA(item.Name.c_str(), "windows") == 0; });
    ASSERT_NE(windows, items.end()) << "the root's windows directory is not listed";
    EXPECT_TRUE(windows->Attributes & faDirectory);
    // A drive's root has no entry for itself, unlike the subdirectories listed in the other tests.
    for (const auto& item : items) EXPECT_NE(item.Name, ".");
}

TEST(Win32FileSystem, ReplaceAndWriteContent) {
    TempDir dir;
    Win32FileSystem fs;
    const std::string file = dir.path + "\\state.txt";
    fs.ReplaceContent(file, "one\r\n");
    // The first call had no file to replace; this one does.
    fs.ReplaceContent(file, "two\r\n");
    EXPECT_EQ(fs.ReadContent(file), "two\r\n");
    fs.WriteContent(file, "three");
    EXPECT_EQ(fs.ReadContent(file), "three");
    EXPECT_THROW(fs.WriteContent(dir.path + "\\no\\such\\dir\\x.txt", "x"), RunError);
    EXPECT_EQ(List(fs, dir.path + "\\*.*").size(), 3u);  // ".", ".." and the file: no temporary left
}

TEST(Win32FileSystem, PathsPastTheOldLimitAreSearchedReadAndReplaced) {
    TempDir dir;
    const std::string a(100, 'a'), b(100, 'b'), c(100, 'c'), longName = std::string(240, 'f') + ".mp3";
    dir.WideFile(TempDir::Wide(longName), 16000);
    dir.WideDir(TempDir::Wide(a));
    dir.WideDir(TempDir::Wide(a + "\\" + b));
    dir.WideDir(TempDir::Wide(a + "\\" + b + "\\" + c));
    const std::string deepDir = dir.path + "\\" + a + "\\" + b + "\\" + c;
    dir.WideFile(TempDir::Wide(a + "\\" + b + "\\" + c + "\\deep.mp3"), 32000);
    // These stop the test if the temporary path is too short for it to prove anything. The long
    // name adds 1 + 244 characters and the three folders add 303, so a temporary path of 18
    // characters satisfies both.
    ASSERT_GT(dir.path.size() + 1 + longName.size(), 262u);
    ASSERT_GT(deepDir.size(), 318u);
    Win32FileSystem fs;
    MemForm m(fs);
    m.CheckBox5.UserSets(false);
    m.Edit1.SetText(dir.path);
    m.form.Button1Click();
    EXPECT_EQ(m.ListBox1.Rows(), (std::vector<std::string>{longName + " [00:01]", "deep.mp3 [00:02]"}));
    EXPECT_EQ(m.Store.Path(1), deepDir + "\\deep.mp3");
    // Long paths must not merely be found: the search must not have shown a message about them
    // either.
    EXPECT_TRUE(m.shell.messages.empty());

    const std::string file = deepDir + "\\state.txt";
    fs.WriteContent(file, "one");
    fs.ReplaceContent(file, "two");
    EXPECT_EQ(fs.ReadContent(file), "two");
    EXPECT_EQ(List(fs, deepDir + "\\*.*").size(), 4u);  // ".", "..", deep.mp3 and the file: no temporary left
}

TEST(Win32FileSystem, NamesInEveryScriptAreListedSearchedAndEnteredByTheirRealNames) {
    TempDir dir;
    // The same two characters as UTF-16 and as UTF-8. The files are made with the first form and
    // expected back in the second.
    const std::wstring japan = L"\u65e5\u672c";
    const std::string japanUtf8 = "\xe6\x97\xa5\xe6\x9c\xac";
    dir.WideDir(L"uni");
    dir.WideDir(L"uni\\" + japan);
    dir.WideFile(L"uni\\" + japan + L"\\x.mp3", 16000);
    dir.WideFile(L"uni\\" + japan + L".mp3", 16000);
    dir.WideFile(L"uni\\" + japan + L".txt", 1);
    const std::string uni = dir.path + "\\uni";
    Win32FileSystem fs;
    std::vector<std::string> names;
    for (const FoundItem& item : List(fs, uni + "\\*.*")) {
        EXPECT_FALSE(item.NoUtf8Form) << item.Name;
        names.push_back(item.Name);
    }
    // Sorted by bytes, so the test does not depend on where the file system places these names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", japanUtf8, japanUtf8 + ".mp3", japanUtf8 + ".txt"}));

    MemForm m(fs);
    m.CheckBox5.UserSets(false);
    m.Edit1.SetText(uni);
    m.form.Button1Click();
    EXPECT_EQ(m.ListBox1.Rows(), (std::vector<std::string>{japanUtf8 + ".mp3 [00:01]", "x.mp3 [00:01]"}));
    EXPECT_EQ(m.Store.Path(1), uni + "\\" + japanUtf8 + "\\x.mp3");
    EXPECT_EQ(m.shell.messages, std::vector<std::string>{});

    // The current directory belongs to the whole process, and Windows will not remove a directory
    // while it is one, so it is restored before TempDir goes. The checks in between are EXPECTs,
    // which do not leave the test early.
    const std::string before = fs.CurrentDirectory();
    EXPECT_EQ(SubDirectories(fs, uni), std::vector<std::string>{japanUtf8});
    fs.ChangeDirectory(JoinPath(uni, japanUtf8));
    EXPECT_EQ(LowerCase(fs.CurrentDirectory()), LowerCase(JoinPath(uni, japanUtf8)));
    fs.ChangeDirectory(before);
}
