// The names copies take on a Windows folder or a FAT32 stick: numbered or kept,
// made safe, their folders kept or not, never two the same in any letter case.
#include <gtest/gtest.h>

#include "tracklist/copy/copy_names.h"

namespace {

// entry is the file's place in the whole list, counted from 0, so the number in a copy's name is
// entry + 1: entry 6 in a list of 100 gives "007 - a.mp3".
struct ListedFile {
    int32_t entry;
    std::string path;
};

// targets runs parallel to files: the path at one index belongs to the source at the same index.
// The paths are relative to the folder copied to, which NamesFor is not told.
struct NamesCase {
    const char* what;
    std::vector<ListedFile> files;
    // Length of the whole list, which may exceed the number of files given. The width of the
    // numbers comes from it: 3 still gives two digits, the minimum, 100 gives three and 1500 gives
    // four.
    int32_t listCount;
    CopyNames choices;
    std::vector<std::string> targets;
    // Counts the files whose name or kept folder had to be altered to be valid or short enough. A
    // number in front does not count by itself, nor does a " (2)" or the cut that makes room for
    // it.
    int changed;
    int keptApart;
};

// With keptBelow empty the sources' folders are dropped, so files from different folders land side
// by side and can clash.
const CopyNames kKeep{};
const CopyNames kNumber{CopyNaming::Number, ""};

// Builds names that sit right at the limit: 251 letters and the 4 units of ".mp3" make 255.
std::string Times(const std::string& part, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += part;
    return text;
}

// 252 of these and ".mp3" make 256 units, so one character has to go. The 251 that stay take 502
// bytes, which a limit counted in bytes would not allow.
const std::string kE = "\xC3\xA9";             // e acute: one UTF-16 unit in two bytes
// After 250 letters the pair brings the name to 256 units and is dropped whole, leaving 254. After
// 249 letters the name is exactly 255 units and keeps it.
const std::string kSmile = "\xF0\x9F\x98\x80";  // a surrogate pair in UTF-16

}  // namespace

TEST(CopyNames, EveryRuleOfTheNamesOnTheTarget) {
    // Clashes are settled in list order against the names already given. For x.mp3, X.MP3, x.mp3
    // and "x (2).mp3" the second takes (2), the third takes (3), and the fourth finds its own name
    // taken and becomes "x (2) (2).mp3".
    const std::vector<NamesCase> cases = {
        {"names kept", {{0, "c:\\m\\a.mp3"}, {1, "c:\\m\\b.mp3"}}, 2, kKeep, {"a.mp3", "b.mp3"}, 0, 0},
        {"numbered with two digits at least", {{0, "c:\\m\\a.mp3"}, {2, "c:\\m\\c.mp3"}}, 3, kNumber,
         {"01 - a.mp3", "03 - c.mp3"}, 0, 0},
        {"numbered with the count's digits", {{6, "c:\\m\\a.mp3"}}, 100, kNumber, {"007 - a.mp3"}, 0, 0},
        {"numbered by place in the list",
         {{0, "c:\\m\\a.mp3"}, {119, "c:\\m\\b.mp3"}, {1499, "c:\\m\\c.mp3"}},
         1500, kNumber, {"0001 - a.mp3", "0120 - b.mp3", "1500 - c.mp3"}, 0, 0},
        {"characters Windows refuses", {{0, "c:\\m\\a<b>c:d\"e|f?g*h.mp3"}}, 1, kKeep, {"a_b_c_d_e_f_g_h.mp3"}, 1, 0},
        {"control characters and a stray byte", {{0, "c:\\m\\a\tb\x01.mp3"}, {1, "c:\\m\\c\xff.mp3"}}, 2, kKeep,
         {"a_b_.mp3", "c_.mp3"}, 2, 0},
        {"trailing dots and spaces", {{0, "c:\\m\\song. . "}, {1, "c:\\m\\..."}, {2, "c:\\m\\. a.mp3"}}, 3, kKeep,
         {"song", "_", ". a.mp3"}, 2, 0},
        {"devices' names, alone or before a dot",
         {{0, "c:\\m\\CON"}, {1, "c:\\m\\con.mp3"}, {2, "c:\\m\\Com1.tar.mp3"}, {3, "c:\\m\\LPT9 .mp3"},
          {4, "c:\\m\\aux."}, {5, "c:\\m\\COM10.mp3"}, {6, "c:\\m\\NULL.mp3"}, {7, "c:\\m\\prn1.mp3"}},
         8, kKeep,
         {"CON_", "con_.mp3", "Com1_.tar.mp3", "LPT9_ .mp3", "aux_", "COM10.mp3", "NULL.mp3", "prn1.mp3"}, 5, 0},
        {"255 UTF-16 units are kept", {{0, "c:\\m\\" + Times("a", 251) + ".mp3"}}, 1, kKeep,
         {Times("a", 251) + ".mp3"}, 0, 0},
        {"past 255 the stem is cut, the extension kept", {{0, "c:\\m\\" + Times("a", 300) + ".mp3"}}, 1, kKeep,
         {Times("a", 251) + ".mp3"}, 1, 0},
        {"counted in UTF-16 units, no character split",
         {{0, "c:\\m\\" + Times(kE, 252) + ".mp3"},
          {1, "c:\\m\\" + Times("a", 250) + kSmile + ".mp3"},
          {2, "c:\\m\\" + Times("b", 249) + kSmile + ".mp3"}},
         3, kKeep, {Times(kE, 251) + ".mp3", Times("a", 250) + ".mp3", Times("b", 249) + kSmile + ".mp3"}, 2, 0},
        {"a number that takes a name past 255", {{0, "c:\\m\\" + Times("a", 251) + ".mp3"}}, 100, kNumber,
         {"001 - " + Times("a", 245) + ".mp3"}, 1, 0},
        {"folders kept below the common one",
         {{0, "c:\\music\\rock\\a.mp3"}, {1, "C:\\MUSIC\\Pop\\Live\\b.mp3"}, {2, "c:\\music\\c.mp3"},
          {3, "d:\\other\\d.mp3"}},
         4, {CopyNaming::Keep, "c:\\music"}, {"rock\\a.mp3", "Pop\\Live\\b.mp3", "c.mp3", "d.mp3"}, 0, 0},
        {"kept folders made safe, numbered too",
         {{0, "c:\\m\\AUX\\x.mp3"}, {1, "c:\\m\\Vol. 1.\\y.mp3"}, {2, "c:\\m\\ok\\z.mp3"}}, 3,
         {CopyNaming::Number, "c:\\m\\"}, {"AUX_\\01 - x.mp3", "Vol. 1\\02 - y.mp3", "ok\\03 - z.mp3"}, 2, 0},
        {"the same name in one folder, in any letter case",
         {{0, "c:\\a\\x.mp3"}, {1, "c:\\b\\X.MP3"}, {2, "c:\\c\\x.mp3"}, {3, "c:\\d\\x (2).mp3"}}, 4, kKeep,
         {"x.mp3", "X (2).MP3", "x (3).mp3", "x (2) (2).mp3"}, 0, 3},
        {"letter case beyond ASCII",
         {{0, "c:\\a\\\xC3\x89t\xC3\xA9.mp3"}, {1, "c:\\b\\\xC3\xA9t\xC3\xA9.mp3"},
          {2, "c:\\a\\\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0.mp3"}, {3, "c:\\b\\\xD0\x81\xD0\x9B\xD0\x9A\xD0\x90.mp3"},
          {4, "c:\\a\\\xCE\x9F\xCE\xA3.mp3"}, {5, "c:\\b\\\xCE\xBF\xCF\x82.mp3"}},
         6, kKeep,
         {"\xC3\x89t\xC3\xA9.mp3", "\xC3\xA9t\xC3\xA9 (2).mp3", "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0.mp3",
          "\xD0\x81\xD0\x9B\xD0\x9A\xD0\x90 (2).mp3", "\xCE\x9F\xCE\xA3.mp3", "\xCE\xBF\xCF\x82 (2).mp3"},
         0, 3},
        {"names that clash once they are safe", {{0, "c:\\a\\a?.mp3"}, {1, "c:\\b\\a*.mp3"}}, 2, kKeep,
         {"a_.mp3", "a_ (2).mp3"}, 2, 1},
        {"a clash at 255 units cuts the stem for the number",
         {{0, "c:\\a\\" + Times("a", 251) + ".mp3"}, {1, "c:\\b\\" + Times("a", 251) + ".mp3"}}, 2, kKeep,
         {Times("a", 251) + ".mp3", Times("a", 247) + " (2).mp3"}, 0, 1},
        {"kept folders part the same names, but not folders in another case",
         {{0, "c:\\m\\a\\x.mp3"}, {1, "c:\\m\\b\\x.mp3"}, {2, "c:\\m\\A\\x.mp3"}}, 3, {CopyNaming::Keep, "c:\\m"},
         {"a\\x.mp3", "b\\x.mp3", "A\\x (2).mp3"}, 0, 1},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        CopySources sources;
        sources.listCount = c.listCount;
        // The size is the same for all the files, as no expected name depends on it.
        for (const ListedFile& file : c.files) sources.found.push_back({file.entry, file.path, 1000, file.entry});
        const TargetNames names = NamesFor(sources, c.choices);
        EXPECT_EQ(names.paths, c.targets);
        EXPECT_EQ(names.changed, c.changed);
        // Counts the names that got a number in brackets. Two files can be altered and still clash
        // once: "a?.mp3" and "a*.mp3" both become "a_.mp3", so changed is 2 and keptApart is 1.
        EXPECT_EQ(names.keptApart, c.keptApart);
    }
}
