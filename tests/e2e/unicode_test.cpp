// Names in several scripts through the real window: found, listed, played by
// the player's wide request, kept in MP3.CFG and restored at the next start.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/wine/standin_process.h"

using namespace uidriver;

namespace {

const std::string kJapanese = "\xe6\x97\xa5\xe6\x9c\xac";                      // two characters
const std::string kGreek = "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac";
const std::string kCyrillic = "\xd0\x81\xd0\xbb\xd0\xba\xd0\xb0";
const std::string kCafe = "caf\xc3\xa9";

struct UnicodeE2ETest : E2ETest {
    std::string music = dir.path + "\\music";

    // ab.mp3, <Japanese>.mp3, <Greek>\x.mp3, <Cyrillic>.mp3 and café.mp3, one second each.
    void MakeFolder() {
        dir.WideDir(L"music");
        dir.WideDir(L"music\\\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac");
        for (const wchar_t* name : {L"ab.mp3", L"\u65e5\u672c.mp3", L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac\\x.mp3",
                                    L"\u0401\u043b\u043a\u0430.mp3", L"caf\u00e9.mp3"})
            dir.WideFile(std::wstring(L"music\\") + name, 16000);
    }

    std::vector<std::string> SortedRows() const {
        std::vector<std::string> rows = Rows(C(control_id::ListBox1));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The rows as the list shows them: the directory upper-cased (letters a to z
    // only) before each name; the Japanese one marked once it has been played.
    std::vector<std::string> ExpectedRows(bool japanesePlayed = false) const {
        std::string upper = music + "\\";
        for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        std::vector<std::string> rows = {upper + "ab.mp3 [00:01]", upper + kJapanese + ".mp3 [00:01]" + (japanesePlayed ? "  <-" : ""),
                                         upper + kGreek + "\\x.mp3 [00:01]", upper + kCyrillic + ".mp3 [00:01]",
                                         upper + kCafe + ".mp3 [00:01]"};
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

}  // namespace

TEST_F(UnicodeE2ETest, FiveScriptsAreListedPlayedByTheWideRequestSavedInUtf8AndRestored) {
    MakeFolder();
    StandinProcess standin("--version 20481 --length 600");  // 0x5001: takes the wide request
    ASSERT_NE(standin.Window(), nullptr);
    Start();
    SearchFor(music);
    HWND list = C(control_id::ListBox1);
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(list).size() == 5; }));
    Settle(form);
    EXPECT_EQ(SortedRows(), ExpectedRows());
    EXPECT_EQ(TextOf(control_id::Label1), "5 [00:00:05]");

    const std::vector<std::string> rows = Rows(list);
    const int japanese = static_cast<int>(std::find_if(rows.begin(), rows.end(), [](const std::string& r) {
                                              return r.find(kJapanese) != std::string::npos;
                                          }) - rows.begin());
    ASSERT_LT(japanese, 5);
    DoubleClickAt(RowPoint(list, japanese));
    const std::string path = music + "\\" + kJapanese + ".mp3";
    ASSERT_TRUE(standin.WaitForLog("play " + path));
    EXPECT_EQ(standin.Count("name copydataw " + path), 1);
    EXPECT_TRUE(WaitUntil(10000, [&] { return TextOf(control_id::Label9) == path; })) << TextOf(control_id::Label9);

    Click(C(control_id::Button5));
    ASSERT_TRUE(app->WaitForExit());
    // UTF-8 with its mark: the paths in the list's order, the one played marked
    // A, then the options with it as the current entry.
    std::string expected = "\xef\xbb\xbf";
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i].substr(music.size(), rows[i].size() - music.size() - std::string(" [00:01]").size());
        expected += music + name + (static_cast<int>(i) == japanese ? "A" : "B") + "\r\n";
    }
    expected += "ABAB1280000" + std::to_string(japanese) + "\r\n";
    const std::string saved = ReadWholeFile(stateFile);
    ASSERT_EQ(saved, expected);

    Start();
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 5; }));
    EXPECT_EQ(SortedRows(), ExpectedRows(true));
    Click(C(control_id::Button5));
    ASSERT_TRUE(app->WaitForExit());
    EXPECT_EQ(ReadWholeFile(stateFile), saved);
}

TEST_F(UnicodeE2ETest, AFolderWhoseNamesAllFitTheCodePageIsSavedInItsBytesAsBefore) {
    dir.WideDir(L"music");
    dir.WideFile(L"music\\caf\u00e9.mp3", 16000);
    Start();
    SearchFor(music);
    ASSERT_TRUE(WaitUntil(10000, [&] { return Rows(C(control_id::ListBox1)).size() == 1; }));
    Settle(form);
    Click(C(control_id::Button5));
    ASSERT_TRUE(app->WaitForExit());
    EXPECT_EQ(ReadWholeFile(stateFile), music + "\\caf\xe9.mp3B\r\nABAB12800000\r\n");
}
