/*
 * Checks how playlists are named, written and read, mostly as tables of input and expected result.
 * Writing goes through DefaultPlaylistBytes and is compared byte for byte; reading goes through
 * ReadPlaylist, fed from sample files on disk or from bytes spelled out in the table. A round trip
 * then joins the two, and the last test checks the UTF-8 and code page helpers that the expected
 * bytes lean on. The tests share only a constant code page, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/utf8.h"
#include "tests/support/mem_codepage.h"
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist/playlist_write.h"
#include "tracklist/playlist/playlist_read.h"

namespace {

using Paths = std::vector<std::string>;

const MemCodePage cp;

// Binary mode keeps carriage returns and zero bytes as they are on disk, which the line end and
// UTF-16 samples depend on. A file that cannot be opened gives an empty string instead of an
// error, so the caller has to check for that.
std::string FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(TARVOLIN_FIXTURES) + "/playlists/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ReadCase {
    const char* name;  // for the fixtures, the file's name too
    // Never opened: its extension picks the format, and its folder and drive complete relative
    // entries.
    const char* playlistPath;
    Paths paths;
    int addresses;
    int undecodable;
};

// Uses EXPECT throughout, so one run shows the paths and both counts of a failing case together,
// each labelled with its name.
void ExpectRead(const ReadCase& c, const std::string& bytes) {
    const PlaylistRead read = ReadPlaylist(bytes, c.playlistPath, cp);
    EXPECT_EQ(read.paths, c.paths) << c.name;
    EXPECT_EQ(read.addresses, c.addresses) << c.name;
    EXPECT_EQ(read.undecodable, c.undecodable) << c.name;
}

}  // namespace

TEST(PlaylistKindOf, GoesByTheExtensionInAnyCase) {
    // Only what follows the last dot of the last path part counts: c:\a.pls\list.txt is not a
    // .pls, and c:\m3u8 has no extension at all. Anything unknown is treated as M3u.
    const std::pair<const char*, PlaylistKind> cases[] = {
        {"c:\\a\\list.m3u", PlaylistKind::M3u},   {"c:\\a\\LIST.M3U8", PlaylistKind::M3u8},
        {"list.Pls", PlaylistKind::Pls},          {"c:\\a.pls\\list.txt", PlaylistKind::M3u},
        {"list.m3u8.bak", PlaylistKind::M3u},     {"list", PlaylistKind::M3u},
        {"c:\\m3u8", PlaylistKind::M3u},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(PlaylistKindOf(name), kind) << name;
}

TEST(PlaylistTitle, StripsOnlyTheMarkerAndDurationTheListAdds) {
    // The marker, two spaces and an arrow, goes first and the duration after it: "name.mp3 [03:07]
    // <-" becomes "name.mp3 [03:07]", then "name.mp3". A duration needs a space before it, two or
    // more minute digits and two second digits below 60, so [124:50] is cut while [1:07] and
    // [03:60] remain as part of the name. A text that is nothing but a duration is kept, so the
    // title does not end up empty.
    const std::pair<const char*, const char*> cases[] = {
        {"name.mp3 [03:07]", "name.mp3"},
        {"name.mp3 [03:07]  <-", "name.mp3"},
        {"long.mp3 [124:50]", "long.mp3"},
        {"c:\\music\\song.mp3 [04:10]", "c:\\music\\song.mp3"},
        {"live [1:07]", "live [1:07]"},
        {"live [03:7]", "live [03:7]"},
        {"odd [03:60]", "odd [03:60]"},
        {"tight[03:07]", "tight[03:07]"},
        {"name.mp3  <-", "name.mp3"},
        {"name.mp3 <-", "name.mp3 <-"},
        {"[03:07]", "[03:07]"},
        {"", ""},
    };
    for (const auto& [text, title] : cases) EXPECT_EQ(PlaylistTitle(text), title) << text;
}

TEST(DefaultPlaylistBytes, WritesExtendedEntriesRelativeWhereTheyLieBelowTheList) {
    // Folders are compared without regard to case, but the rest keeps the file's spelling, hence
    // Rock\b.mp3. Files elsewhere stay absolute, even one directly above the list. The encoding is
    // settled for the whole list: one name outside the code page turns the accented name beside it
    // into UTF-8 too, and a mark is put in front. Lengths come from the seconds field, here 61 x
    // 60 + 1 = 3661 for the title's [61:01].
    const struct {
        const char* what;
        std::vector<PlaylistItem> items;
        const char* playlistPath;
        PlaylistKind kind;
        std::string bytes;
    } cases[] = {
        {"in the folder and below it, any case",
         {{"C:\\Music\\a.mp3", "a.mp3 [00:05]", 5, ""}, {"c:\\music\\Rock\\b.mp3", "b.mp3 [61:01]  <-", 3661, ""}},
         "c:\\music\\list.m3u", PlaylistKind::M3u,
         "#EXTM3U\r\n#EXTINF:5,a.mp3\r\na.mp3\r\n#EXTINF:3661,b.mp3\r\nRock\\b.mp3\r\n"},
        {"a sibling folder sharing the name's start, another drive",
         {{"c:\\music2\\a.mp3", "a", 0, ""}, {"d:\\music\\b.mp3", "b", 1, ""}},
         "c:\\music\\list.m3u", PlaylistKind::M3u,
         "#EXTM3U\r\n#EXTINF:0,a\r\nc:\\music2\\a.mp3\r\n#EXTINF:1,b\r\nd:\\music\\b.mp3\r\n"},
        {"above the folder", {{"c:\\a.mp3", "a.mp3 [00:02]", 2, ""}}, "c:\\music\\list.m3u", PlaylistKind::M3u,
         "#EXTM3U\r\n#EXTINF:2,a.mp3\r\nc:\\a.mp3\r\n"},
        {"m3u8 in UTF-8 without a mark", {{"c:\\m\\caf\xc3\xa9.mp3", "caf\xc3\xa9.mp3 [00:09]", 9, ""}}, "c:\\list.m3u8",
         PlaylistKind::M3u8, "#EXTM3U\r\n#EXTINF:9,caf\xc3\xa9.mp3\r\nm\\caf\xc3\xa9.mp3\r\n"},
        {"m3u keeps the ANSI bytes", {{"c:\\m\\caf\xc3\xa9.mp3", "caf\xc3\xa9.mp3", 9, ""}}, "c:\\list.m3u", PlaylistKind::M3u,
         "#EXTM3U\r\n#EXTINF:9,caf\xe9.mp3\r\nm\\caf\xe9.mp3\r\n"},
        {"m3u in UTF-8 with a mark when a name does not fit the page",
         {{"c:\\m\\\xe6\x97\xa5.mp3", "\xe6\x97\xa5.mp3", 9, ""}, {"c:\\m\\caf\xc3\xa9.mp3", "caf\xc3\xa9.mp3", 1, ""}},
         "c:\\list.m3u", PlaylistKind::M3u,
         "\xef\xbb\xbf#EXTM3U\r\n#EXTINF:9,\xe6\x97\xa5.mp3\r\nm\\\xe6\x97\xa5.mp3\r\n#EXTINF:1,caf\xc3\xa9.mp3\r\nm\\caf\xc3\xa9.mp3\r\n"},
        {"pls", {{"c:\\m\\a.mp3", "a.mp3 [00:07]", 7, ""}, {"d:\\b.mp3", "b", 8, ""}}, "c:\\m\\list.pls", PlaylistKind::Pls,
         "[playlist]\r\nFile1=a.mp3\r\nTitle1=a.mp3\r\nLength1=7\r\nFile2=d:\\b.mp3\r\nTitle2=b\r\nLength2=8\r\n"
         "NumberOfEntries=2\r\nVersion=2\r\n"},
        {"no entries", {}, "c:\\list.m3u", PlaylistKind::M3u, "#EXTM3U\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultPlaylistBytes(c.items, c.playlistPath, c.kind, cp), c.bytes) << c.what;
}

TEST(ReadPlaylist, ReadsTheFilesOtherProgramsWrite) {
    // The list paths are invented, so the expected results do not depend on where the fixtures are
    // stored.
    const ReadCase cases[] = {
        {"extended.m3u", "c:\\lists\\extended.m3u",
         {"c:\\lists\\rock\\song.mp3", "c:\\other\\caf\xc3\xa9.mp3", "c:\\lists\\live\\set 2\\intro.mp3", "c:\\root.mp3"},
         0, 0},
        {"bom.m3u8", "d:\\Music\\bom.m3u8", {"d:\\Music\\Caf\xc3\xa9\\D\xc3\xa9j\xc3\xa0 vu.mp3", "d:\\top.mp3"}, 0, 0},
        {"plain.m3u", "e:\\x\\plain.m3u", {"C:\\Music\\a.mp3", "c:\\Other\\b.mp3", "\\\\server\\share\\c.mp3"}, 0, 0},
        {"lone_cr.m3u", "c:\\lists\\lone_cr.m3u", {"c:\\lists\\one.mp3", "c:\\lists\\two.mp3"}, 0, 0},
        {"addresses.m3u", "c:\\lists\\addresses.m3u",
         {"C:\\My Music\\caf\xc3\xa9.mp3", "d:\\a b\\x.mp3", "e:\\old\\y.mp3", "\\\\server\\share\\z.mp3"}, 4, 0},
        {"shuffled.pls", "c:\\lists\\shuffled.pls",
         {"c:\\lists\\one.mp3", "c:\\music\\three.mp3", "c:\\lists\\ten.mp3"}, 1, 0},
        {"utf16le.m3u", "c:\\l\\utf16le.m3u", {"c:\\l\\\xe6\x97\xa5\xe6\x9c\xac.mp3", "c:\\l\\rock\\song.mp3"}, 0, 0},
        {"latin1.m3u", "c:\\l\\latin1.m3u", {"c:\\l\\caf\xc3\xa9.mp3", "c:\\l\\D\xc3\xa9j\xc3\xa0 vu.mp3"}, 0, 0},
        {"nohead.pls", "c:\\l\\nohead.pls", {"c:\\l\\one.mp3", "c:\\l\\two.mp3"}, 0, 0},
        {"japanese.m3u8", "c:\\lists\\japanese.m3u8", {"c:\\lists\\\xe6\x97\xa5\xe6\x9c\xac.mp3", "c:\\lists\\song.mp3"}, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string bytes = FixtureBytes(c.name);
        // Stops with the file's name when a fixture is missing or empty, which would otherwise
        // look like a reader that found no paths.
        ASSERT_FALSE(bytes.empty()) << c.name;
        ExpectRead(c, bytes);
    }
}

TEST(ReadPlaylist, EncodingPathsAndOddLines) {
    // The UTF-16 and junk rows give their length because they contain zero bytes, at which a plain
    // literal would be cut short. Digits after a zero byte are written \x33 and \x31, since "\0"
    // followed by 3 would be read as the single octal escape \03. The little-endian row has 42
    // bytes: 2 for the mark, then 20 two-byte units.
    const std::pair<ReadCase, std::string> cases[] = {
        {{"m3u in valid UTF-8", "c:\\l\\a.m3u", {"c:\\l\\caf\xc3\xa9.mp3"}, 0, 0}, "caf\xc3\xa9.mp3"},
        {{"m3u8 bytes not UTF-8", "c:\\l\\a.M3U8", {"c:\\l\\b.mp3"}, 0, 1}, "caf\xe9.mp3\nb.mp3"},
        {{"m3u in the ANSI code page", "c:\\l\\a.m3u", {"c:\\l\\caf\xc3\xa9.mp3", "c:\\l\\\xe2\x82\xac.mp3"}, 0, 0},
         "caf\xe9.mp3\r\n\x80.mp3"},
        {{"UTF-16 little-endian with its mark", "c:\\l\\a.m3u", {"c:\\l\\\xe6\x97\xa5.mp3", "c:\\l\\b.mp3"}, 0, 0},
         std::string("\xff\xfe#\0E\0X\0T\0M\0\x33\0U\0\r\0\n\0\xe5\x65.\0m\0p\0\x33\0\n\0b\0.\0m\0p\0\x33\0", 42)},
        {{"UTF-16 big-endian with its mark, a pls", "c:\\l\\a.pls", {"c:\\l\\\xc3\xa9.mp3"}, 0, 0},
         std::string("\xfe\xff\0F\0i\0l\0e\0\x31\0=\0\xe9\0.\0m\0p\0\x33", 24)},
        {{"euro sign from UTF-8", "c:\\l\\a.m3u8", {"c:\\l\\\xe2\x82\xac.mp3"}, 0, 0}, "\xe2\x82\xac.mp3"},
        {{"no higher than the root", "c:\\l\\a.m3u", {"c:\\x.mp3", "d:\\y.mp3"}, 0, 0}, "..\\..\\..\\x.mp3\nd:\\..\\y.mp3"},
        {{"rooted on a network share", "\\\\srv\\share\\l\\a.m3u", {"\\\\srv\\share\\x.mp3", "\\\\srv\\share\\l\\y.mp3"}, 0, 0},
         "\\x.mp3\r\ny.mp3"},
        {{"comments and directives", "c:\\l\\a.m3u", {"c:\\l\\z.mp3"}, 0, 0}, "#EXTM3U\n#a.mp3\n \t \n#EXTGRP:x\nz.mp3"},
        {{"one-letter scheme is a drive", "c:\\l\\a.m3u", {"x:\\a.mp3"}, 0, 0}, "x://a.mp3"},
        {{"escapes kept or refused", "c:\\l\\a.m3u", {"c:\\100%zz.mp3", "c:\\a%2.mp3"}, 0, 0},
         "file:///c:/100%zz.mp3\nfile:///c:/nul%00.mp3\nfile:///c:/a%2.mp3"},
        {{"file address without a drive", "d:\\l\\a.m3u", {"d:\\x\\y.mp3"}, 0, 0}, "file:///x/y.mp3"},
        {{"escaped name in any script", "c:\\l\\a.m3u", {"c:\\\xe6\x97\xa5.mp3"}, 0, 0}, "file:///c:/%E6%97%A5.mp3"},
        {{"escaped bytes that are not UTF-8", "c:\\l\\a.m3u", {}, 0, 1}, "file:///c:/%E9.mp3"},
        {{"pls keys in any case, other sections skipped", "c:\\l\\a.pls", {"c:\\l\\b.mp3", "c:\\l\\d.mp3"}, 0, 0},
         "[other]\nFile1=a.mp3\n[PlayList]\nFILE1=b.mp3\nFile1=c.mp3\nfile2=\nFileX=e.mp3\nFile3=d.mp3\n"},
        {{"pls in valid UTF-8", "c:\\l\\a.pls", {"c:\\l\\\xc3\xa9.mp3"}, 0, 0}, "[playlist]\r\nFile1=\xc3\xa9.mp3\r\n"},
        {{"pls from an m3u name", "c:\\l\\a.m3u", {"c:\\l\\[playlist]", "c:\\l\\File1=a.mp3"}, 0, 0},
         "[playlist]\nFile1=a.mp3"},
        {{"junk: a control character, then bytes not UTF-8", "c:\\l\\a.m3u8", {}, 0, 2}, std::string("\0\r\xff\n\xfe\xbb", 6)},
        {{"empty", "c:\\l\\a.pls", {}, 0, 0}, ""},
    };
    // In the junk row the bytes 00 0D FF 0A FE BB make three lines. The control character is
    // dropped uncounted, and the other two are not UTF-8, which gives the 2 expected.
    for (const auto& [c, bytes] : cases) ExpectRead(c, bytes);
}

TEST(ReadPlaylist, GivesBackWhatWasWrittenInTheSameOrder) {
    // Mixes what could be lost on the way: relative and absolute entries, a space, a share, a
    // folder that merely begins like the list's, and a character of four UTF-8 bytes. The paths
    // are already in the form the reader produces, without dot-dot steps or forward slashes, so
    // they can be compared as they stand.
    const std::vector<PlaylistItem> items = {
        {"c:\\music\\z.mp3", "z.mp3 [00:01]", 1, ""},           {"c:\\music\\rock\\caf\xc3\xa9.mp3", "caf\xc3\xa9 [00:02]  <-", 2, ""},
        {"d:\\other\\a b.mp3", "a b.mp3", 3, ""},               {"c:\\music2\\x.mp3", "x.mp3", 4, ""},
        {"\\\\srv\\share\\\xe2\x82\xacuro.mp3", "\xe2\x82\xacuro.mp3 [00:05]", 5, ""},
        {"c:\\music\\\xe6\x97\xa5\\\xf0\x9f\x8e\xb5.mp3", "\xf0\x9f\x8e\xb5.mp3", 6, ""},
    };
    Paths paths;
    for (const auto& item : items) paths.push_back(item.path);
    for (const char* list : {"c:\\music\\list.m3u", "c:\\music\\list.m3u8", "c:\\music\\list.pls"}) {
        const PlaylistRead read = ReadPlaylist(DefaultPlaylistBytes(items, list, PlaylistKindOf(list), cp), list, cp);
        EXPECT_EQ(read.paths, paths) << list;
    }
}

TEST(Utf8, ValidityAndTheTestCodePage) {
    // The refused texts each break another rule: a sequence cut short, an overlong form of the
    // slash, a surrogate, a value beyond U+10FFFF, Latin-1 letters, and a continuation byte with
    // no lead. Such strictness matters because Latin-1 text that passed as UTF-8 would not be read
    // through the code page.
    const std::pair<std::string, bool> texts[] = {
        {"plain", true},          {"\xc3\xa9", true},       {"\xf0\x9f\x8e\xb5", true}, {"\xc3", false},
        {"\xc0\xaf", false},      {"\xed\xa0\x80", false},  {"\xf4\x90\x80\x80", false}, {"\xe9t\xe9", false},
        {"\xc3\xa9\x80", false},
    };
    for (const auto& [text, valid] : texts) EXPECT_EQ(IsValidUtf8(text), valid) << text;
    // 0x81 has no character of its own in this page and reads as the control character U+0081, so
    // any byte gets some reading here.
    EXPECT_EQ(cp.AnsiToUtf8("\x80\x9f\xe9\x81"), "\xe2\x82\xac\xc5\xb8\xc3\xa9\xc2\x81");
    std::string ansi;
    EXPECT_TRUE(cp.Utf8ToAnsi("\xe2\x82\xac\xc5\xb8\xc3\xa9", ansi));
    EXPECT_EQ(ansi, "\x80\x9f\xe9");
    // The reverse is refused although 0x81 reads as this character, so the two directions are not
    // exact mirrors.
    EXPECT_FALSE(cp.Utf8ToAnsi("\xc2\x81", ansi));
    // This refusal is what the rows that switch an .m3u to UTF-8 with a mark rely on.
    EXPECT_FALSE(cp.Utf8ToAnsi("\xe6\x97\xa5", ansi));
}
