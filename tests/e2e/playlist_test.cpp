// "Save to M3U" and "Load M3U" through the real buttons and dialogs: the files
// written, play lists as other programs write them, what is left out, errors.
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "tests/e2e/e2e_fixture.h"
#include "tracklist/store.h"
#include "ui/playlist_save_dialog.h"

using namespace uidriver;

namespace {

using Lines = std::vector<std::string>;

// Base of the play list tests. Its helpers use ASSERT inside void methods, and such a failure
// returns from the helper alone, so the tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as
// well.
struct PlaylistE2ETest : E2ETest {
    // The folder the play lists lie in; rows show full paths as they are spelled.
    std::string lists = dir.path + "\\lists";

    // `dir` belongs to the base and is ready before `lists` is built from it. The folder is made
    // here, so a test can put files into it before the program starts.
    PlaylistE2ETest() { dir.Dir("lists"); }

    // The click toggles, so this relies on the box being checked at start. Expected rows are
    // compared letter for letter with the paths as the tests spell them.
    void StartWithFullPaths() {
        Start();
        Click(C(control_id::CheckBox6));  // "Upcase Dir" off
        ASSERT_TRUE(WaitUntil(10000, [&] { return !Checked(C(control_id::CheckBox6)); }));
    }

    // Loads the play list through the open dialog and waits until it is gone.
    void Load(const std::string& file) {
        // The same answering helper serves for opening as for saving. A box raised by the load is
        // left standing for the caller to take.
        HWND dialog = OpenDialog(control_id::Button11);
        ASSERT_NE(dialog, nullptr);
        AnswerSaveDialog(dialog, file);
        ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(dialog); }));
        Settle(form);
    }

    // The box a load left open, its text read and the box closed (with "Close"
    // where it offers to look for what was not found); empty when there is none.
    std::string TakeBoxText() {
        // FindBox is asked once, without waiting, so call this after Load has settled the window;
        // a box still to come would pass for none. The text is read first because the box is gone
        // after the button.
        HWND box = FindBox(form);
        if (!box) return std::string();
        const std::string text = BoxText(box);
        PressBoxButton(box, IDCANCEL);
        Settle(form);
        return text;
    }

    // The fixtures lie in the host's file system, which Wine shows as drive Z: by default, so
    // "/a/b" is read as "Z:\a\b\playlists\" plus the name.
    static std::string Fixture(const std::string& name) {
        std::string path = "Z:" + std::string(TARVOLIN_FIXTURES) + "/playlists/" + name;
        for (char& c : path)
            if (c == '/') c = '\\';
        return ReadWholeFile(path);
    }
};

}  // namespace

// Sizes stand for playing times: at 128 kbit/s a second takes 128000 / 8 = 16000 bytes, so the two
// files play for 1 and 2 seconds.
TEST_F(PlaylistE2ETest, SavedListIsExtendedM3uWithRelativePathsAndLoadsBackInTheSameOrder) {
    dir.Dir("lists\\b");
    dir.File("lists\\one.mp3", 16000);
    dir.File("lists\\b\\two.mp3", 32000);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 2; }));
    const Lines searched = uidriver::Rows(C(control_id::ListBox1));

    // The name goes in without an extension; the file must appear as mix.m3u. Titles carry the
    // full path while the entry lines are relative to the play list's folder.
    ASSERT_NO_FATAL_FAILURE(Save(lists + "\\mix"));
    EXPECT_EQ(ReadWholeFile(lists + "\\mix.m3u"), "#EXTM3U\r\n#EXTINF:1," + lists + "\\one.mp3\r\none.mp3\r\n" +
                                                     "#EXTINF:2," + lists + "\\b\\two.mp3\r\nb\\two.mp3\r\n");
    // Emptied first, so that the rows compared below can come from nothing but the loaded file.
    Click(C(control_id::Button8));
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).empty(); }));
    ASSERT_NO_FATAL_FAILURE(Load(lists + "\\mix.m3u"));
    EXPECT_EQ(uidriver::Rows(C(control_id::ListBox1)), searched);
    EXPECT_EQ(TextOf(control_id::Label1), "2 [00:00:03]");
    EXPECT_EQ(TakeBoxText(), "") << "nothing was left out";
}

TEST_F(PlaylistE2ETest, ChoosingTheM3u8FilterSavesUtf8UnderItsExtension) {
    // The narrow name holds é as the single byte E9; the saved text must hold it as the two bytes
    // C3 A9.
    dir.File("lists\\caf\xE9.mp3", 16000);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 1; }));
    // Filters count from 0, so 1 is the second one. The extension again comes from the filter, not
    // from the name typed.
    ASSERT_NO_FATAL_FAILURE(Save(lists + "\\mix", 1));
    EXPECT_EQ(ReadWholeFile(lists + "\\mix.m3u8"),
              "#EXTM3U\r\n#EXTINF:1," + lists + "\\caf\xC3\xA9.mp3\r\ncaf\xC3\xA9.mp3\r\n");
}

TEST_F(PlaylistE2ETest, SaveAsksBeforeReplacingAFile) {
    dir.File("lists\\one.mp3", 16000);
    dir.Write("lists\\old.m3u", "old");
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 1; }));
    // The dialog is driven by hand here because the question interrupts it before it can close.
    HWND dialog = OpenDialog(control_id::Button10);
    ASSERT_NE(dialog, nullptr);
    AnswerSaveDialog(dialog, lists + "\\old.m3u");
    HWND question = nullptr;
    // The question is looked for as a box of the dialog, not of the main window.
    ASSERT_TRUE(WaitUntil(10000, [&] { return (question = FindBox(dialog)) != nullptr; }));
    PressBoxButton(question, IDNO);
    Settle(form);
    EXPECT_EQ(ReadWholeFile(lists + "\\old.m3u"), "old");
    // "No" returns to the save dialog, which is still open and has to be cancelled to end the
    // test.
    HWND stillAsking = FindBox(form);
    ASSERT_NE(stillAsking, nullptr);
    PressBoxButton(stillAsking, IDCANCEL);
}

// The cases run in one program and one folder. Nothing clears the list between them, so each load
// must replace the rows of the one before. Files made for a case also stay for the later ones: an
// entry meant to be "not found" must not name a file that an earlier case made.
TEST_F(PlaylistE2ETest, PlayListsAsOtherProgramsWriteThemLoadWithWhatWasLeftOutInOneBox) {
    struct Case {
        const char* fixture;
        Lines files;     // made beside the play list, relative to its folder, or from c:\ on
        Lines expected;  // the rows, relative to the play list's folder or from c:\ on
        std::string leftOut;
    };
    // Names in UTF-8.
    const Case cases[] = {
        {"extended.m3u", {"rock\\song.mp3", "..\\other\\caf\xC3\xA9.mp3", "live\\set 2\\intro.mp3"},
         {"rock\\song.mp3", "..\\other\\caf\xC3\xA9.mp3", "live\\set 2\\intro.mp3"},
         "1 entry of the play list was left out: 1 not found."},
        {"bom.m3u8", {"Caf\xC3\xA9\\D\xC3\xA9j\xC3\xA0 vu.mp3", "..\\top.mp3"},
         {"Caf\xC3\xA9\\D\xC3\xA9j\xC3\xA0 vu.mp3", "..\\top.mp3"}, ""},
        {"lone_cr.m3u", {"one.mp3", "two.mp3"}, {"one.mp3", "two.mp3"}, ""},
        {"shuffled.pls", {"one.mp3", "ten.mp3"}, {"one.mp3", "ten.mp3"},
         "2 entries of the play list were left out: 1 not found, 1 network address."},
        {"plain.m3u", {"c:\\Music\\a.mp3", "c:\\Other\\b.mp3"}, {"C:\\Music\\a.mp3", "c:\\Other\\b.mp3"},
         "1 entry of the play list was left out: 1 not found."},
        {"addresses.m3u", {"c:\\My Music\\caf\xC3\xA9.mp3"}, {"C:\\My Music\\caf\xC3\xA9.mp3"},
         "7 entries of the play list were left out: 3 not found, 4 network addresses."},
        {"utf16le.m3u", {"\xE6\x97\xA5\xE6\x9C\xAC.mp3", "rock\\song.mp3"},
         {"\xE6\x97\xA5\xE6\x9C\xAC.mp3", "rock\\song.mp3"}, ""},
        {"latin1.m3u", {"caf\xC3\xA9.mp3", "D\xC3\xA9j\xC3\xA0 vu.mp3"}, {"caf\xC3\xA9.mp3", "D\xC3\xA9j\xC3\xA0 vu.mp3"}, ""},
        {"nohead.pls", {"one.mp3", "two.mp3"}, {"one.mp3", "two.mp3"}, ""},
    };
    // Folders the absolute paths above name, made for this test only.
    struct RootFolders {
        // A destructor, so that the folders outside the test's directory also go when a failed
        // ASSERT leaves the test early.
        ~RootFolders() {
            for (const char* folder : {"c:\\Music", "c:\\Other", "c:\\My Music"}) TempDir::RemoveTree(folder);
        }
    } rootFolders;
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        for (const std::string& file : c.files) {
            const std::string path = file.rfind("c:\\", 0) == 0 ? file : dir.path + "\\lists\\" + file;
            for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
                CreateDirectoryW(Wide(path.substr(0, at)).c_str(), nullptr);
            // The wide call is needed because the names are UTF-8 and some, like the Japanese one,
            // lie outside a Western code page.
            HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            // Moving the end of the file gives it 16000 bytes, one second, without writing any
            // data.
            SetFilePointer(h, 16000, nullptr, FILE_BEGIN);
            SetEndOfFile(h);
            CloseHandle(h);
        }
        // The fixture is copied beside the files just made, since its relative entries count from
        // the play list's own folder.
        dir.Write(std::string("lists\\") + c.fixture, Fixture(c.fixture));
        ASSERT_NO_FATAL_FAILURE(Load(lists + "\\" + c.fixture));
        EXPECT_EQ(TakeBoxText(), c.leftOut);
        Lines expected;
        for (const std::string& row : c.expected) {
            // "..\top.mp3" is expected with the step up resolved: `lists` lies directly in
            // dir.path, so the row is dir.path\top.mp3. Absolute paths are taken as they stand,
            // including the case of the drive letter.
            const bool up = row.rfind("..\\", 0) == 0;
            const bool absolute = row.size() > 1 && row[1] == ':';
            expected.push_back((absolute ? row : up ? dir.path + "\\" + row.substr(3) : lists + "\\" + row) + " [00:01]");
        }
        EXPECT_EQ(uidriver::Rows(C(control_id::ListBox1)), expected);
    }
}

TEST_F(PlaylistE2ETest, AFileThatCannotBeReadShowsTheErrorAndLeavesTheList) {
    dir.File("lists\\one.mp3", 16000);
    dir.Write("lists\\locked.m3u", "one.mp3\r\n");
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 1; }));
    // A share mode of 0 keeps other processes from opening the file while this handle is open.
    // Windows reports that as error 32, a sharing violation, the number the box must show.
    HANDLE lock = CreateFileA((lists + "\\locked.m3u").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    HWND dialog = OpenDialog(control_id::Button11);
    ASSERT_NE(dialog, nullptr);
    AnswerSaveDialog(dialog, lists + "\\locked.m3u");
    HWND error = nullptr;
    // The open dialog can itself be found as a box of the form, so it has to be told apart from
    // the error.
    ASSERT_TRUE(WaitUntil(10000, [&] { return (error = FindBox(form)) != nullptr && error != dialog; }));
    EXPECT_EQ(BoxText(error), "I/O error 32");
    PressBoxButton(error);
    CloseHandle(lock);
    Settle(form);
    EXPECT_EQ(uidriver::Rows(C(control_id::ListBox1)), Lines{lists + "\\one.mp3 [00:01]"});
}

TEST_F(PlaylistE2ETest, AListLongerThanTheListHoldsFillsItAndSaysHowManyDidNotFit) {
    dir.File("lists\\one.mp3", 16000);
    std::string list;
    // The same file again and again: duplicates each take a row, so one small file is enough to
    // fill the list and leave 3 over.
    for (int i = 0; i < MaxEntries + 3; ++i) list += "one.mp3\r\n";
    dir.Write("lists\\long.m3u", list);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    ASSERT_NO_FATAL_FAILURE(Load(lists + "\\long.m3u"));
    HWND box = nullptr;
    // Reading a million entries takes far longer than the other loads, hence the longer wait.
    ASSERT_TRUE(WaitUntil(60000, [&] { return (box = FindBox(form)) != nullptr; }));
    EXPECT_EQ(BoxText(box), "3 entries of the play list were left out: 3 over the list's capacity.");
    PressBoxButton(box);
    Settle(form);
    EXPECT_EQ(uidriver::RowCount(C(control_id::ListBox1)), MaxEntries);
    // Just the count and the last row are read, as fetching a million rows from another process
    // would be slow.
    EXPECT_EQ(uidriver::Row(C(control_id::ListBox1), MaxEntries - 1), lists + "\\one.mp3 [00:01]");
    // A million seconds: 277 hours are 997200, and the 2800 left are 46 minutes 40.
    EXPECT_EQ(TextOf(control_id::Label1), "1000000 [277:46:40]");
}

TEST_F(PlaylistE2ETest, NamesInFiveScriptsComeBackFromEveryKindOfPlayListAndGoToText) {
    dir.WideDir(L"music");
    dir.WideDir(L"music\\\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac");
    for (const wchar_t* name : {L"ab.mp3", L"\u65e5\u672c.mp3", L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac\\x.mp3",
                                L"\u0401\u043b\u043a\u0430.mp3", L"caf\u00e9.mp3"})
        dir.WideFile(std::wstring(L"music\\") + name, 16000);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    // The music lies beside `lists`, not below it, so the entries are expected as full paths and
    // not as relative ones.
    SearchFor(dir.path + "\\music");
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 5; }));
    Settle(form);
    // The expected files are built from these rows, so the test does not depend on the order in
    // which the search lists the names.
    const Lines found = uidriver::Rows(C(control_id::ListBox1));
    // Each entry titled by its path; a name outside the code page makes the text
    // UTF-8, with a mark but in an .m3u8.
    std::string m3u = "#EXTM3U\r\n", pls = "[playlist]\r\n";
    for (size_t i = 0; i < found.size(); ++i) {
        // Cuts off the time, 8 characters with its leading space, to leave the path.
        const std::string path = found[i].substr(0, found[i].size() - std::string(" [00:01]").size());
        const std::string n = std::to_string(i + 1);
        m3u += "#EXTINF:1," + path + "\r\n" + path + "\r\n";
        pls += "File" + n + "=" + path + "\r\nTitle" + n + "=" + path + "\r\nLength" + n + "=1\r\n";
    }
    pls += "NumberOfEntries=5\r\nVersion=2\r\n";
    // The UTF-8 byte order mark, expected in front of the .m3u, .pls and .txt but not the .m3u8.
    const std::string mark = "\xef\xbb\xbf";
    // The fourth filter is "All files", under which the name's extension decides.
    const struct {
        const char* name;
        int filter;
        std::string bytes;
    } saves[] = {{"five.m3u", 0, mark + m3u}, {"five.m3u8", 1, m3u}, {"five.pls", 3, mark + pls}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        ASSERT_NO_FATAL_FAILURE(Save(lists + "\\" + save.name, save.filter));
        EXPECT_EQ(ReadWholeFile(lists + "\\" + save.name), save.bytes);
        Click(C(control_id::Button8));  // "Clear playlist"
        ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).empty(); }));
        ASSERT_NO_FATAL_FAILURE(Load(lists + "\\" + save.name));
        EXPECT_EQ(TakeBoxText(), "");
        EXPECT_EQ(uidriver::Rows(C(control_id::ListBox1)), found);
    }
    // The last load has brought the rows back, so the text file can be checked against `found`.
    Click(C(control_id::Button4));  // "Save to TXT"
    HWND dialog = WaitForBox(form);
    ASSERT_NE(dialog, nullptr);
    AnswerSaveDialog(dialog, lists + "\\five.txt");
    ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(dialog); }));
    std::string text = mark;
    for (const std::string& row : found) text += row + "\r\n";
    EXPECT_EQ(ReadWholeFile(lists + "\\five.txt"), text);
}

TEST_F(PlaylistE2ETest, AListSavedForAnotherDeviceNamesItsFilesByThePrefixWithSlashes) {
    dir.Dir("lists\\music");
    dir.Dir("lists\\music\\rock");
    dir.Dir("lists\\other");
    dir.File("lists\\music\\b.mp3", 16000);
    dir.File("lists\\music\\rock\\a.mp3", 32000);
    dir.File("lists\\other\\c.mp3", 48000);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 3; }));
    const Lines rows = uidriver::Rows(C(control_id::ListBox1));
    std::string folderShown;
    // The callback works on the options while the save dialog is open. An ASSERT failing in it
    // returns from the callback alone.
    ASSERT_NO_FATAL_FAILURE(Save(lists + "\\phone", 0, [&](HWND options) {
        // Read before it is overwritten below, to see the folder the dialog proposes by itself.
        folderShown = Text(GetDlgItem(options, options_id::Folder));
        Click(GetDlgItem(options, options_id::PathsDevice));
        // The prefix can be typed once paths for another device are chosen; the wait lets that
        // choice take effect.
        ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Enabled(GetDlgItem(options, options_id::Prefix)); }));
        // Spelled in capitals although the folder is "music": the match must ignore case.
        SetText(GetDlgItem(options, options_id::Folder), lists + "\\MUSIC");
        SetText(GetDlgItem(options, options_id::Prefix), "/storage/emulated/0/Music/");
    }));
    EXPECT_EQ(folderShown, lists + "\\") << "the folder the list's files share";
    std::string expected = "#EXTM3U\r\n";
    const std::string music = lists + "\\music\\";
    for (const std::string& row : rows) {
        const std::string path = row.substr(0, row.size() - std::string(" [00:01]").size());
        // lists\music\rock\a.mp3 becomes /storage/emulated/0/Music/rock/a.mp3. The file in `other`
        // keeps its full path, though with slashes too.
        std::string written = path.rfind(music, 0) == 0 ? "/storage/emulated/0/Music/" + path.substr(music.size()) : path;
        for (char& c : written)
            if (c == '\\') c = '/';
        // The title keeps its backslashes. The length is the last digit before the "]", '2' in
        // "[00:02]", which is enough for times under 10 seconds.
        expected += "#EXTINF:" + std::string(1, row[row.size() - 2]) + "," + path + "\r\n" + written + "\r\n";
    }
    EXPECT_EQ(ReadWholeFile(lists + "\\phone.m3u"), expected);
    EXPECT_EQ(TakeBoxText(), "1 file lies outside " + lists + "\\MUSIC\\: it was written with the path of this machine.");
}

TEST_F(PlaylistE2ETest, FilesThatMovedAreFoundFromTheBoxAndTakeTheirPlaces) {
    dir.Dir("lists\\moved");
    dir.Dir("lists\\moved\\rock");
    dir.File("lists\\moved\\rock\\a.mp3", 16000);
    dir.File("lists\\moved\\B.MP3", 32000);
    dir.File("lists\\here.mp3", 48000);
    // Both "old" entries point to a folder that does not exist. Their files now lie under "moved",
    // one as B.MP3, so the search for them must also ignore case.
    dir.Write("lists\\mix.m3u", "#EXTM3U\r\nold\\rock\\a.mp3\r\nhere.mp3\r\n#EXTINF:2,b\r\nold\\b.mp3\r\n");
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    ASSERT_NO_FATAL_FAILURE(Load(lists + "\\mix.m3u"));
    HWND box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "2 entries of the play list were left out: 2 not found.");
    EXPECT_EQ(Text(GetDlgItem(box, IDOK)), "Look for them\xE2\x80\xA6");
    EXPECT_EQ(Text(GetDlgItem(box, IDCANCEL)), "Close");
    // IDOK is the "Look for them" button here, where TakeBoxText would press "Close".
    PressBoxButton(box, IDOK);
    ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(box); }));
    HWND picker = WaitForBox(form);
    ASSERT_NE(picker, nullptr) << "the folder picker";
    Settle(form);
    PressBoxButton(picker, IDOK);  // on the play list's folder, where it opens
    ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(picker); }));
    HWND told = WaitForBox(form);
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(SameNoCase(BoxText(told), "2 of 2 found in " + lists + ".")) << BoxText(told);
    PressBoxButton(told);
    Settle(form);
    // The found files take the first and third place around here.mp3, as in the play list, rather
    // than being added at the end.
    EXPECT_EQ(uidriver::Rows(C(control_id::ListBox1)),
              (Lines{lists + "\\moved\\rock\\a.mp3 [00:01]", lists + "\\here.mp3 [00:03]", lists + "\\moved\\B.MP3 [00:02]"}));
    EXPECT_EQ(TextOf(control_id::Label1), "3 [00:00:06]");
}

TEST_F(PlaylistE2ETest, TheChoicesInTheSaveDialogFollowItsTypeAndEscSavesNothing) {
    dir.File("lists\\one.mp3", 16000);
    ASSERT_NO_FATAL_FAILURE(StartWithFullPaths());
    SearchFor(lists);
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Rows(C(control_id::ListBox1)).size() == 1; }));
    HWND dialog = OpenDialog(control_id::Button10);
    ASSERT_NE(dialog, nullptr);
    HWND choices = ChoicesOf(dialog);
    ASSERT_NE(choices, nullptr);
    const auto item = [&](int id) { return GetDlgItem(choices, id); };
    const int texts[] = {options_id::TextAnsi, options_id::TextUtf8, options_id::TextUtf8WithMark};
    // The choices follow the file type a moment later, so each change is awaited before the states
    // are read.
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Enabled(item(options_id::TextAnsi)); })) << "an .m3u";
    EXPECT_TRUE(Checked(item(options_id::TextAnsi)));
    ChooseType(dialog, 1);  // M3U8: always UTF-8 without a mark
    ASSERT_TRUE(WaitUntil(10000, [&] { return !uidriver::Enabled(item(options_id::TextAnsi)); }));
    for (const int id : texts) EXPECT_FALSE(uidriver::Enabled(item(id))) << id;
    EXPECT_TRUE(Checked(item(options_id::TextUtf8)));
    EXPECT_FALSE(Checked(item(options_id::TextAnsi)));
    EXPECT_TRUE(Checked(item(options_id::PathsBelow)));
    EXPECT_FALSE(uidriver::Enabled(item(options_id::Prefix))) << "only for another device";
    // Each field has its label just before it.
    EXPECT_EQ(Text(GetWindow(item(options_id::Folder), GW_HWNDPREV)), "FOLDER:");
    EXPECT_EQ(Text(GetWindow(item(options_id::Prefix), GW_HWNDPREV)), "PREFIX:");
    ChooseType(dialog, 2);  // PLS: the text chosen before comes back
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Enabled(item(options_id::TextAnsi)); }));
    EXPECT_TRUE(Checked(item(options_id::TextAnsi)));
    // A full name is typed so that there is something Esc could wrongly save.
    TypeSaveName(dialog, lists + "\\mix.pls");
    // Key presses go to the window in front, so the dialog is brought there before Esc.
    SetForegroundWindow(dialog);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(dialog); }));
    Settle(form);
    EXPECT_FALSE(FileExists(lists + "\\mix.pls"));
}
