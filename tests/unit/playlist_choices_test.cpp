// The choices of "Save to M3U": how each path is written, the text and line
// ends, what loads back, and how Tarvolin.ini keeps them.
#include <gtest/gtest.h>

#include "tests/support/mem_codepage.h"
#include "tests/support/mem_profile.h"
#include "tracklist/playlist/chosen_paths.h"
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist/playlist_write.h"
#include "tracklist/playlist/playlist_read.h"
#include "tracklist/statefile/playlist_settings.h"

namespace {

// Shared by the writing and the reading calls below, so a byte written from a character is read
// back through the same table.
const MemCodePage cp;

// Leaves text and lineEnd at the defaults of PlaylistChoices; tests that vary them assign them
// afterwards. The folder and prefix are filled in only for PathRule::Device rows and for the round
// trip.
PlaylistChoices Choices(PathRule paths, PathSeparator separator = PathSeparator::Backslash,
                        const std::string& folder = "", const std::string& prefix = "") {
    PlaylistChoices c;
    c.paths = paths;
    c.separator = separator;
    c.folder = folder;
    c.prefix = prefix;
    return c;
}

constexpr PathSeparator kSlash = PathSeparator::Slash;
constexpr PathSeparator kBackslash = PathSeparator::Backslash;

}  // namespace

TEST(WrittenPath, FollowsThePathRuleAndTheSeparator) {
    // For Device, the folder is cut from the path and the prefix put in its place, with one
    // separator between them whether or not either ends in one. A separator found in the prefix
    // beats the chosen one: kBackslash with "/storage/emulated/0/Music/" still gives
    // "/storage/emulated/0/Music/Rock/a.mp3". Only "MUSIC", which holds none, takes the chosen
    // slash and gives "MUSIC/x/a.mp3".
    const struct {
        const char* what;
        PlaylistChoices choices;
        const char* path;
        const char* written;
        // True only when a Device row's file is not below the device folder. A path that leaves
        // the list's own folder under the other rules does not count.
        bool outside;
    } cases[] = {
        {"below: inside", Choices(PathRule::BelowList), "C:\\Music\\Rock\\a.mp3", "Rock\\a.mp3", false},
        {"below: outside stays absolute", Choices(PathRule::BelowList), "c:\\other\\a.mp3", "c:\\other\\a.mp3", false},
        {"relative: inside", Choices(PathRule::Relative), "c:\\MUSIC\\a.mp3", "a.mp3", false},
        {"relative: outside climbs", Choices(PathRule::Relative), "c:\\other\\x\\a.mp3", "..\\other\\x\\a.mp3", false},
        {"relative: a sibling sharing the name's start", Choices(PathRule::Relative), "c:\\music2\\a.mp3",
         "..\\music2\\a.mp3", false},
        {"relative: the root", Choices(PathRule::Relative), "C:\\a.mp3", "..\\a.mp3", false},
        {"relative: another drive", Choices(PathRule::Relative), "d:\\music\\a.mp3", "d:\\music\\a.mp3", false},
        {"relative: a share", Choices(PathRule::Relative), "\\\\nas\\music\\a.mp3", "\\\\nas\\music\\a.mp3", false},
        {"relative with slashes", Choices(PathRule::Relative, kSlash), "c:\\other\\a.mp3", "../other/a.mp3", false},
        {"absolute", Choices(PathRule::Absolute), "c:\\music\\a.mp3", "c:\\music\\a.mp3", false},
        {"absolute share with slashes", Choices(PathRule::Absolute, kSlash), "\\\\nas\\m\\a.mp3", "//nas/m/a.mp3",
         false},
        {"device, a prefix with slashes picks them", Choices(PathRule::Device, kBackslash, "c:\\Music", "/storage/emulated/0/Music/"),
         "c:\\music\\Rock\\a.mp3", "/storage/emulated/0/Music/Rock/a.mp3", false},
        {"device, a prefix with backslashes picks them", Choices(PathRule::Device, kSlash, "c:\\music\\", "E:\\MUSIC"),
         "c:\\music\\Rock\\a.mp3", "E:\\MUSIC\\Rock\\a.mp3", false},
        {"device, an address", Choices(PathRule::Device, kBackslash, "d:\\", "smb://nas/music"), "d:\\Rock\\a b.mp3",
         "smb://nas/music/Rock/a b.mp3", false},
        {"device, a prefix without a separator takes the chosen one", Choices(PathRule::Device, kSlash, "c:\\music\\", "MUSIC"),
         "c:\\music\\x\\a.mp3", "MUSIC/x/a.mp3", false},
        {"device, a file outside the folder", Choices(PathRule::Device, kBackslash, "c:\\music\\", "/sd/Music/"),
         "c:\\other\\a.mp3", "c:/other/a.mp3", true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails in every row.
        bool outside = !c.outside;
        // All rows share the list folder c:\music\. A Relative path climbs out of it and down
        // again: c:\other\x\a.mp3 shares just the drive root, so one ".." leaves music and
        // other\x\a.mp3 follows. Another drive or a share has no common root to climb to and stays
        // absolute.
        EXPECT_EQ(WrittenPath(c.path, "c:\\music\\", c.choices, outside), c.written) << c.what;
        EXPECT_EQ(outside, c.outside) << c.what;
    }
}

TEST(PlaylistBytes, TextAndLineEndsAsChosen) {
    // The title carries a duration that must not reach the file: "[00:09]" is cut off, and the 9
    // in the output comes from the seconds field. The accented letter is two bytes here, C3 A9,
    // and one byte, E9, in the ANSI results.
    const std::vector<PlaylistItem> items = {{"c:\\m\\caf\xc3\xa9.mp3", "caf\xc3\xa9.mp3 [00:09]", 9, ""}};
    const std::string utf8Lf = "#EXTM3U\n#EXTINF:9,caf\xc3\xa9.mp3\nm\\caf\xc3\xa9.mp3\n";
    const std::string plsLf = "[playlist]\nFile1=m/caf\xe9.mp3\nTitle1=caf\xe9.mp3\nLength1=9\nNumberOfEntries=1\nVersion=2\n";
    // The list's extension limits what the text choice can do. An .m3u8 list comes out as UTF-8
    // without a mark for both Utf8WithMark and AnsiWhileFits, while .m3u and .pls follow the
    // choice, mark included.
    const struct {
        const char* list;
        PlaylistText text;
        LineEnd lineEnd;
        PathSeparator separator;
        std::string bytes;
    } cases[] = {
        {"c:\\l.m3u", PlaylistText::AnsiWhileFits, LineEnd::CrLf, kBackslash,
         "#EXTM3U\r\n#EXTINF:9,caf\xe9.mp3\r\nm\\caf\xe9.mp3\r\n"},
        {"c:\\l.m3u", PlaylistText::Utf8, LineEnd::Lf, kBackslash, utf8Lf},
        {"c:\\l.m3u", PlaylistText::Utf8WithMark, LineEnd::Lf, kBackslash, "\xef\xbb\xbf" + utf8Lf},
        {"c:\\l.m3u8", PlaylistText::Utf8WithMark, LineEnd::Lf, kBackslash, utf8Lf},
        {"c:\\l.m3u8", PlaylistText::AnsiWhileFits, LineEnd::Lf, kBackslash, utf8Lf},
        {"c:\\l.pls", PlaylistText::AnsiWhileFits, LineEnd::Lf, kSlash, plsLf},
        {"c:\\l.pls", PlaylistText::Utf8WithMark, LineEnd::CrLf, kBackslash,
         "\xef\xbb\xbf[playlist]\r\nFile1=m\\caf\xc3\xa9.mp3\r\nTitle1=caf\xc3\xa9.mp3\r\nLength1=9\r\n"
         "NumberOfEntries=1\r\nVersion=2\r\n"},
    };
    for (const auto& c : cases) {
        PlaylistChoices choices;
        choices.text = c.text;
        choices.lineEnd = c.lineEnd;
        choices.separator = c.separator;
        EXPECT_EQ(PlaylistBytes(items, c.list, PlaylistKindOf(c.list), cp, choices).bytes, c.bytes) << c.list;
    }
}

TEST(PlaylistBytes, EveryChoiceLoadsBackTheSameListAndTheDeviceCountsWhatLiesOutside) {
    // Two files lie below c:\music and three do not: c:\other, drive d: and the share. The fourth
    // name has a character the test code page cannot hold, so AnsiWhileFits must go over to UTF-8
    // to keep it.
    const std::vector<PlaylistItem> items = {
        {"c:\\music\\z.mp3", "z.mp3", 1, ""},       {"c:\\music\\rock\\caf\xc3\xa9.mp3", "c", 2, ""},
        {"c:\\other\\a b.mp3", "a b.mp3", 3, ""},   {"d:\\x\\\xe6\x97\xa5.mp3", "x", 4, ""},
        {"\\\\srv\\share\\y.mp3", "y", 5, ""},
    };
    std::vector<std::string> paths;
    for (const auto& item : items) paths.push_back(item.path);
    // Runs every combination, 4 x 2 x 3 x 2 x 3 = 144 lists, because the choices affect each
    // other: a slash-separated share, for one, must still read back with backslashes.
    for (const PathRule rule : {PathRule::BelowList, PathRule::Relative, PathRule::Absolute, PathRule::Device})
        for (const PathSeparator separator : {kBackslash, kSlash})
            for (const PlaylistText text : {PlaylistText::AnsiWhileFits, PlaylistText::Utf8, PlaylistText::Utf8WithMark})
                for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf})
                    for (const char* list : {"c:\\music\\l.m3u", "c:\\music\\l.m3u8", "c:\\music\\l.pls"}) {
                        // A device prefix of this machine's own folder reads back as the same files.
                        PlaylistChoices choices = Choices(rule, separator, "c:\\music", "c:\\music");
                        choices.text = text;
                        choices.lineEnd = lineEnd;
                        const WrittenPlaylist written = PlaylistBytes(items, list, PlaylistKindOf(list), cp, choices);
                        // The lists differ only in these values, so a failure message without them
                        // would not tell which combination broke.
                        const std::string what = std::string(list) + " rule " + std::to_string(int(rule)) + " sep " +
                                                 std::to_string(int(separator)) + " text " + std::to_string(int(text)) +
                                                 " end " + std::to_string(int(lineEnd));
                        // Compares the order as well as the paths, and the reader gets the same
                        // list path as the writer because relative entries are resolved against
                        // its folder.
                        EXPECT_EQ(ReadPlaylist(written.bytes, list, cp).paths, paths) << what;
                        // The three outside files are counted under Device alone; the other rules
                        // can write them in a form that still finds them, so their count stays 0.
                        EXPECT_EQ(written.outside, rule == PathRule::Device ? 3 : 0) << what;
                    }
}

TEST(DeviceFolderFor, TheRememberedFolderWhileItHoldsEveryFileElseTheSharedOne) {
    // A remembered folder that fits keeps its own spelling and gains a closing backslash. The
    // match is by whole folder names: c:\music\ab begins with the text c:\music\a but is not
    // inside it, so the third row falls back to c:\music\. With no common folder, or with no files
    // at all, the result is empty whatever was remembered.
    const struct {
        std::vector<std::string> paths;
        const char* remembered;
        const char* folder;
    } cases[] = {
        {{"c:\\music\\rock\\a.mp3", "C:\\Music\\pop\\b.mp3"}, "", "c:\\music\\"},
        {{"c:\\music\\rock\\a.mp3", "c:\\music\\rock\\b.mp3"}, "C:\\MUSIC", "C:\\MUSIC\\"},
        {{"c:\\music\\a\\x.mp3", "c:\\music\\ab\\y.mp3"}, "c:\\music\\a", "c:\\music\\"},
        {{"c:\\a.mp3", "d:\\b.mp3"}, "c:\\", ""},
        {{}, "c:\\music\\", ""},
    };
    for (const auto& c : cases) {
        // A fresh store for each row, since files left from an earlier row would change which
        // folder is shared.
        TrackStore store;
        for (const std::string& path : c.paths) store.Add(path, path, 0);
        EXPECT_EQ(DeviceFolderFor(c.remembered, store), c.folder) << c.remembered;
    }
}

TEST(PlaylistChoicesFile, KeepsEveryChoiceAndReadsUnknownWordsAsTheDefaults) {
    MemProfile ini;
    const std::string file = "c:\\t\\Tarvolin.ini";
    // Nothing has been written yet, so this shows that missing keys read as the defaults.
    EXPECT_EQ(ReadPlaylistChoices(ini, file), PlaylistChoices());
    // A field lost on the way would come back as its default, so the round trip notices a loss
    // only where the value set here differs from that default.
    PlaylistChoices chosen = Choices(PathRule::Device, kSlash, "d:\\m\\", "smb://nas/m/");
    chosen.text = PlaylistText::Utf8WithMark;
    chosen.lineEnd = LineEnd::Lf;
    EXPECT_TRUE(WritePlaylistChoices(ini, file, chosen));
    EXPECT_EQ(ReadPlaylistChoices(ini, file), chosen);
    // Spoils the four keys that hold words and leaves the folder and prefix alone. The section and
    // key names are those of the saved file: if they were renamed in the settings code only, these
    // writes would miss and the check below would still find the chosen values.
    for (const char* key : {"Paths", "Separator", "Text", "LineEnds"}) ini.Write(file, "PlaylistFile", key, "odd");
    // One unknown word must not discard the rest: the word settings fall back while the folder and
    // prefix, being free text, survive.
    PlaylistChoices fallen;
    fallen.folder = chosen.folder;
    fallen.prefix = chosen.prefix;
    EXPECT_EQ(ReadPlaylistChoices(ini, file), fallen);
}

TEST(ReadPlaylist, NotesEachEntrysLengthAndThePathsOfAnotherDevice) {
    // An #EXTINF length belongs to the next path and is then used up: 61 goes to a.mp3 and b.mp3
    // gets -1. When two come before one path the later wins, so c.mp3 gets 7 and not -1. In a .pls
    // the number ties them together, so Length3 may come before File3, and the notes follow the
    // numbers, not the lines.
    const struct {
        const char* list;
        std::string bytes;
        // Seconds are -1 when no length is given or it cannot be read, as with "x". A single
        // leading slash marks another device's path, whereas //nas is a share and \x\c.mp3 is
        // rooted on the list's drive. The smb address yields neither a path nor a note.
        std::vector<std::pair<int64_t, bool>> notes;  // seconds, another device's
    } cases[] = {
        {"c:\\l\\a.m3u", "#EXTM3U\n#EXTINF:61,a\na.mp3\nb.mp3\n#EXTINF:-1,c\n#EXTINF:7 ,c\nc.mp3\n#EXTINF:x,d\nd.mp3\n",
         {{61, false}, {-1, false}, {7, false}, {-1, false}}},
        {"c:\\l\\a.m3u", "/storage/emulated/0/Music/a.mp3\n//nas/music/b.mp3\n\\x\\c.mp3\nsmb://nas/d.mp3\n",
         {{-1, true}, {-1, false}, {-1, false}}},
        {"c:\\l\\a.pls", "[playlist]\nFile2=b.mp3\nLength2=5\nFile1=/sd/a.mp3\nLength1=-1\nLength3=9\nFile3=c.mp3\n",
         {{-1, true}, {5, false}, {9, false}}},
    };
    for (const auto& c : cases) {
        const PlaylistRead read = ReadPlaylist(c.bytes, c.list, cp);
        // Notes match paths by position, so unequal sizes make the comparison below meaningless;
        // the assertion ends the test there.
        ASSERT_EQ(read.notes.size(), read.paths.size()) << c.bytes;
        std::vector<std::pair<int64_t, bool>> notes;
        for (const EntryNote& note : read.notes) notes.push_back({note.seconds, note.otherDevice});
        EXPECT_EQ(notes, c.notes) << c.bytes;
    }
}
