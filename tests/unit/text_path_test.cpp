// Text and path helpers: letter case is "a".."z" and "A".."Z" alone, so the
// bytes of other characters (Latin-1 and UTF-8 alike) come out as they went in.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_path.h"

using namespace std::string_literals;

// The length of the text decides, not the size of the number: 7 becomes "07", while -1 already has
// two characters with its sign and stays "-1".
TEST(NumberTexts, TwoDigitsPadsOnlyOneCharacterTexts) {
    const std::pair<int64_t, const char*> cases[] = {{0, "00"},   {7, "07"},     {9, "09"}, {10, "10"},
                                                     {99, "99"}, {100, "100"}, {65535, "65535"}, {-1, "-1"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(TwoDigits(n), text) << n;
}

TEST(NumberTexts, PadZerosFillsToWidthAndLeavesLongerTexts) {
    // The width is a minimum, never a cut: "7" at width 3 gets two zeros, "1280" keeps its four
    // digits, and an empty text at width 0 stays empty.
    const std::tuple<int, const char*, const char*> cases[] = {
        {3, "7", "007"}, {3, "", "000"}, {3, "128", "128"}, {3, "1280", "1280"}, {5, "0", "00000"}, {0, "", ""}};
    for (const auto& [width, in, out] : cases) {
        std::string text = in;
        // PadZeros changes its argument in place, so each row works on a copy. The cast means that
        // a width in the table must lie in 0 to 255.
        PadZeros(static_cast<uint8_t>(width), text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(Characters, ClassesAndCaseOfOneByte) {
    // The rows take both ends of each range and the characters just outside: "/" and ":" around
    // the digits, "@" and "[" around the capitals, "`" and "{" around the small letters. A bound
    // off by one fails here.
    struct Case {
        char c;
        bool digit, letter;
        char upper, lower;
    } cases[] = {
        {'0', true, false, '0', '0'},   {'9', true, false, '9', '9'},        {'/', false, false, '/', '/'},
        {':', false, false, ':', ':'},  {'a', false, true, 'A', 'a'},        {'m', false, true, 'M', 'm'},
        {'z', false, true, 'Z', 'z'},   {'A', false, true, 'A', 'a'},        {'Z', false, true, 'Z', 'z'},
        {'@', false, false, '@', '@'},  {'[', false, false, '[', '['},       {'`', false, false, '`', '`'},
        {'{', false, false, '{', '{'},  {' ', false, false, ' ', ' '},       {'\0', false, false, '\0', '\0'},
        // Latin-1 e acute, and a UTF-8 lead and trail byte
        {'\xe9', false, false, '\xe9', '\xe9'}, {'\xc3', false, false, '\xc3', '\xc3'},
        {'\xa9', false, false, '\xa9', '\xa9'},
    };
    for (const Case& c : cases) {
        // Where char is signed, '\xe9' would turn into -23. Going through unsigned char prints
        // 233, and an int prints as a number, which keeps the message readable for NUL and for
        // bytes that are no text.
        const int code = static_cast<unsigned char>(c.c);
        EXPECT_EQ(IsDigit(c.c), c.digit) << code;
        EXPECT_EQ(IsLetter(c.c), c.letter) << code;
        EXPECT_EQ(UpcaseChar(c.c), c.upper) << code;
        EXPECT_EQ(DowncaseChar(c.c), c.lower) << code;
    }
}

// A capital E acute is C3 89 in UTF-8 and its small form is C3 A9, so lowering it would mean
// changing a byte above 127. Those bytes stay, and only the T between them turns.
TEST(LetterCase, LowerCaseTurnsOnlyAsciiCapitals) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"C:\\Music\\ROCK.MP3", "c:\\music\\rock.mp3"},
        {"already lower 123", "already lower 123"},
        {"\xc3\x89T\xc3\x89", "\xc3\x89t\xc3\x89"},  // UTF-8 "ETE" with acute Es
        {"\xc9T\xc9", "\xc9t\xc9"},                  // the same in Latin-1
        {"@[`{", "@[`{"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LowerCase(in), out) << in;
}

TEST(LetterCase, SameNoCaseAndEndsWithNoCase) {
    // In UTF-8 the two cases of e acute end in A9 and 89, which differ by 0x20 just as "a" and "A"
    // do. A comparison that ignored that bit without first asking for a letter would call them the
    // same.
    struct Case {
        const char* a;
        const char* b;
        bool same, aEndsWithB;
    } cases[] = {
        {"", "", true, true},
        {"x", "", false, true},
        {"", "x", false, false},
        {"abc", "ABC", true, true},
        {"[playlist]", "[PLAYLIST]", true, true},
        {"abc", "abd", false, false},
        {"abc", "ab", false, false},
        {"abc", "BC", false, true},
        {"a.M3U", ".m3u", false, true},
        {"a.m3u8", ".m3u", false, false},
        {"pls", ".pls", false, false},
        {"song.mP3", "MP3", false, true},
        {"@", "`", false, false},  // one bit apart like a letter's two cases, yet no letters
        {"[", "{", false, false},
        {"\xc3\xa9", "\xc3\x89", false, false},  // UTF-8 e acute and E acute
        {"caf\xc3\xa9", "\xc3\xa9", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameNoCase(c.a, c.b), c.same) << c.a << " | " << c.b;
        // Sameness must hold in both directions, so the pair is also tried swapped. The ending
        // test is not symmetric: "x" ends with "", but "" does not end with "x", so that one runs
        // in the table's order alone.
        EXPECT_EQ(SameNoCase(c.b, c.a), c.same) << c.b << " | " << c.a;
        EXPECT_EQ(EndsWithNoCase(c.a, c.b), c.aEndsWithB) << c.a << " | " << c.b;
    }
}

TEST(Texts, UpToNulKeepsWhatACStringCarries) {
    // The s suffix makes strings that know their length. Without it the literal would be cut at
    // its first NUL before UpToNul saw it, and the rows with a NUL inside would test nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"c:\\a.mp3", "c:\\a.mp3"}, {"c:\\a\0.mp3"s, "c:\\a"}, {"\0c:\\a.mp3"s, ""}, {"ab\0\0"s, "ab"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(UpToNul(in), out) << in;
}

// The two functions look for different separators, so their results need not add up to the path:
// "c:\\music/song.mp3" gives "c:\\" and "song.mp3", and "music/" is in neither. A drive's colon
// parts nothing, so "c:a.mp3" is all name.
TEST(Paths, DirectoryOfAndFileNameOfPartAtTheLastSeparator) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // path, DirectoryOf (backslash only), FileNameOf (backslash or slash)
        {"", "", ""},
        {"song.mp3", "", "song.mp3"},
        {"c:\\", "c:\\", ""},
        {"c:\\music\\rock\\song.mp3", "c:\\music\\rock\\", "song.mp3"},
        {"c:\\music\\", "c:\\music\\", ""},
        {"c:/music/song.mp3", "", "song.mp3"},
        {"c:\\music/song.mp3", "c:\\", "song.mp3"},
        {"c:/music\\song.mp3", "c:/music\\", "song.mp3"},
        {"\\\\server\\share\\a.mp3", "\\\\server\\share\\", "a.mp3"},
        {"c:a.mp3", "", "c:a.mp3"},
        {"c:\\\xc3\xa9t\xc3\xa9\\x.mp3", "c:\\\xc3\xa9t\xc3\xa9\\", "x.mp3"},
    };
    for (const auto& [path, directory, name] : cases) {
        EXPECT_EQ(DirectoryOf(path), directory) << path;
        EXPECT_EQ(FileNameOf(path), name) << path;
    }
    // The wide overload keeps the same rule: a path with slashes alone has an empty directory.
    const std::pair<std::wstring, std::wstring> wide[] = {
        {L"", L""}, {L"t.tmp", L""}, {L"c:\\", L"c:\\"}, {L"c:\\tmp\\t.tmp", L"c:\\tmp\\"}, {L"c:/tmp/t.tmp", L""},
    };
    for (const auto& [path, directory] : wide) EXPECT_EQ(DirectoryOf(path), directory);
}

// The search for a backslash leaves out the last character, so "C:\\TOOLS\\SUB\\" gives its
// parent, "C:\\TOOLS\\". In "c:\\" the only backslash is that last character, and the result falls
// back to "\\", as it does for a path with none and for an empty one.
TEST(Paths, ExeDirectoryIsTheFolderAboveTheLastCharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\TOOLS\\PLAYER.EXE", "C:\\TOOLS\\"},
        {"C:\\TOOLS\\SUB\\", "C:\\TOOLS\\"},
        {"C:\\X.EXE", "C:\\"},
        {"\\X.EXE", "\\"},
        {"c:\\", "\\"},
        {"\\\\", "\\"},
        {"PLAYER.EXE", "\\"},
        {"C:/TOOLS/PLAYER.EXE", "\\"},
        {"x", "\\"},
        {"", "\\"},
    };
    for (const auto& [path, directory] : cases) EXPECT_EQ(ExeDirectory(path), directory) << path;
}

// The last backslash bounds both edits, so the name, the duration and the mark after it keep their
// letters. Without a backslash there is no directory to change or strip, even in "c:/music/x.mp3".
TEST(Paths, UpcaseAndStripWorkUpToTheLastBackslash) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // text, after UpcaseDirectory, after StripDirectory
        {"c:\\music\\rock\\song.mp3 [04:10]", "C:\\MUSIC\\ROCK\\song.mp3 [04:10]", "song.mp3 [04:10]"},
        {"c:\\dir\\x.mp3", "C:\\DIR\\x.mp3", "x.mp3"},
        {"c:\\\xe9t\xe9\\x.mp3", "C:\\\xe9T\xe9\\x.mp3", "x.mp3"},
        {"c:\\\xc3\xa9t\xc3\xa9\\x.mp3", "C:\\\xc3\xa9T\xc3\xa9\\x.mp3", "x.mp3"},
        {"C:\\MUSIC\\song.mp3 [04:10]  <-", "C:\\MUSIC\\song.mp3 [04:10]  <-", "song.mp3 [04:10]  <-"},
        {"c:\\music\\", "C:\\MUSIC\\", ""},
        {"c:\\", "C:\\", ""},
        {"\\", "\\", ""},
        {"c:/music/x.mp3", "c:/music/x.mp3", "c:/music/x.mp3"},
        {"song.mp3 [03:00]", "song.mp3 [03:00]", "song.mp3 [03:00]"},
        {"", "", ""},
    };
    for (const auto& [in, up, stripped] : cases) {
        // Both functions edit in place; two copies keep the stripped result independent of the
        // upcased one.
        std::string a = in, b = in;
        UpcaseDirectory(a);
        StripDirectory(b);
        EXPECT_EQ(a, up) << in;
        EXPECT_EQ(b, stripped) << in;
    }
}

// Only a backslash at the very end counts as already there: "c:/music/" still gets one, and two at
// the end stay two. An empty text gets one as well, so joining a name to an empty folder gives the
// rooted "\\a.mp3", not a relative path.
TEST(Paths, AddBackslashAndJoinPathPutOneBackslashBetween) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // text, after AddBackslash, JoinPath(text, "a.mp3")
        {"", "\\", "\\a.mp3"},
        {"c:", "c:\\", "c:\\a.mp3"},
        {"c:\\", "c:\\", "c:\\a.mp3"},
        {"c:\\music", "c:\\music\\", "c:\\music\\a.mp3"},
        {"c:\\music\\", "c:\\music\\", "c:\\music\\a.mp3"},
        {"c:\\music\\\\", "c:\\music\\\\", "c:\\music\\\\a.mp3"},
        {"c:/music/", "c:/music/\\", "c:/music/\\a.mp3"},
    };
    for (const auto& [in, withBackslash, joined] : cases) {
        std::string text = in;
        AddBackslash(text);
        EXPECT_EQ(text, withBackslash) << in;
        EXPECT_EQ(JoinPath(in, "a.mp3"), joined) << in;
    }
}

// Equal characters are not enough: "c:\\music\\a\\" and "c:\\music\\ab\\y.mp3" agree up to the
// "a", and the result is cut back to "c:\\music\\". Case is ignored in comparing, and the letters
// returned are those of the folder. Paths on two drives share nothing, which gives an empty text.
TEST(Paths, SharedFolderEndsAtABackslashBothBeginWith) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // folder, path, the folder they share
        {"c:\\music\\rock\\", "c:\\music\\rock\\a.mp3", "c:\\music\\rock\\"},
        {"c:\\music\\rock\\", "C:\\MUSIC\\pop\\b.mp3", "c:\\music\\"},
        {"c:\\music\\a\\", "c:\\music\\ab\\y.mp3", "c:\\music\\"},
        {"c:\\music\\ab\\", "c:\\music\\a\\y.mp3", "c:\\music\\"},
        {"c:\\music\\", "c:\\music\\deep\\er\\z.mp3", "c:\\music\\"},
        {"c:\\music\\", "c:\\z.mp3", "c:\\"},
        {"c:\\music\\", "d:\\music\\z.mp3", ""},
        {"\\\\nas\\share\\a\\", "\\\\nas\\share\\b\\z.mp3", "\\\\nas\\share\\"},
        {"", "c:\\z.mp3", ""},
        {"c:\\music\\", "z.mp3", ""},
    };
    for (const auto& [folder, path, shared] : cases)
        EXPECT_EQ(SharedFolder(folder, path), shared) << folder << " " << path;
}
