// The program among the desktop's others: paths dropped on its window or
// named on its command line, its window at the screen's DPI, its version.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tarvolin_version.h"
#include "tests/e2e/e2e_fixture.h"
#include "ui/layout.h"

using namespace uidriver;

namespace {

using Names = std::vector<std::string>;

// The rows' texts from their last backslash on: the file and its time.
Names Tails(const Names& rows) {
    Names tails;
    // A copy of each row, since StripDirectory cuts the string in place and the given rows are
    // const.
    for (std::string row : rows) {
        StripDirectory(row);
        tails.push_back(row);
    }
    return tails;
}

// The screen's DPI in the prefix, as Wine reads it when a program starts;
// the one it had comes back when the test ends.
class ScreenDpi {
public:
    // Has to be built before Start() and to outlive the program's run. The old value is read
    // before the new one is written over it.
    explicit ScreenDpi(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                        nullptr);
        DWORD size = sizeof previous_;
        had_ = RegQueryValueExW(key_, kName, nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) ==
               ERROR_SUCCESS;
        RegSetValueExW(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~ScreenDpi() {
        // Where no value stood before, it is deleted again; writing back the 0 in previous_ would
        // leave a setting that was never there.
        if (had_)
            RegSetValueExW(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_), sizeof previous_);
        else
            RegDeleteValueW(key_, kName);
        RegCloseKey(key_);
    }
    // A copy would restore the value and close the key a second time.
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    static constexpr const wchar_t* kName = L"LogPixels";
    HKEY key_ = nullptr;
    DWORD previous_ = 0;
    bool had_ = false;
};

// A window's rectangle relative to its parent's client area.
RECT InParent(HWND window) {
    RECT box = ScreenRect(window);
    // A RECT is laid out as two POINTs, so both corners are mapped in one call. With the parent's
    // client area starting at (100, 200) on the screen, a corner at (110, 230) becomes (10, 30).
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

std::wstring WideOf(const std::string& ansi) { return TempDir::Wide(ansi); }

struct DesktopTest : E2ETest {
    // These paths can be built here because dir belongs to the base class, which is constructed
    // first.
    std::string music = dir.path + "\\music";
    std::string loose = dir.path + "\\loose";
    std::string list = dir.path + "\\lists\\mix.m3u";

    DesktopTest() {
        dir.Dir("music");
        dir.Dir("music\\sub");
        dir.Dir("loose");
        dir.Dir("lists");
        // The size sets the time shown: 16000 bytes count as one second, so the four MP3 files
        // show 1, 2, 3 and 4 seconds and a row's time tells which file it came from.
        dir.File("music\\one.mp3", 16000);
        dir.File("music\\sub\\two.mp3", 32000);
        dir.File("loose\\three.mp3", 48000);
        dir.File("loose\\four.mp3", 64000);
        dir.File("loose\\cover.jpg", 100);
        dir.File("loose\\notes.txt", 100);
        dir.Write("lists\\mix.m3u", "#EXTM3U\r\n..\\loose\\four.mp3\r\n");
    }

    // A failed assertion here returns from Drop only; the test itself goes on and then fails at
    // its next wait.
    void Drop(const Names& paths) {
        std::vector<std::wstring> wide;
        for (const std::string& path : paths) wide.push_back(WideOf(path));
        ASSERT_TRUE(DropFiles(form, wide));
    }

    // Compares the whole list, order included, so a wait on it ends only when the last expected
    // row is in and no other is.
    bool RowsAre(const Names& tails) { return Tails(uidriver::Rows(C(control_id::ListBox1))) == tails; }
};

}  // namespace

TEST_F(DesktopTest, AFolderTwoMp3FilesAndAPlayListDroppedTogetherFillTheListInTheirOrder) {
    Start();
    Drop({music, loose + "\\three.mp3", loose + "\\four.mp3", list});
    // The subfolder's file follows the folder's own, and four.mp3 stands twice because it was
    // dropped by itself and is also named by the play list.
    const Names expected = {"one.mp3 [00:01]", "two.mp3 [00:02]", "three.mp3 [00:03]", "four.mp3 [00:04]",
                             "four.mp3 [00:04]"};
    ASSERT_TRUE(WaitUntil(10000, [&] { return RowsAre(expected); }));
    // Five entries of 1 + 2 + 3 + 4 + 4 = 14 seconds; the repeated file counts twice.
    EXPECT_EQ(TextOf(control_id::Label1), "5 [00:00:14]");
    EXPECT_EQ(FindBox(form), nullptr);

    // A second drop replaces the list; with Add MP3 checked it adds to it.
    Drop({loose + "\\three.mp3"});
    ASSERT_TRUE(WaitUntil(10000, [&] { return RowsAre({"three.mp3 [00:03]"}); }));
    Click(C(control_id::CheckBox10));
    // The next drop is read according to this box, so the check mark must be in place before it.
    ASSERT_TRUE(WaitUntil(10000, [&] { return uidriver::Checked(C(control_id::CheckBox10)); }));
    Drop({music + "\\sub"});
    EXPECT_TRUE(WaitUntil(10000, [&] { return RowsAre({"three.mp3 [00:03]", "two.mp3 [00:02]"}); }));
}

TEST_F(DesktopTest, DroppedItemsOfOtherKindsAreCountedInOneBox) {
    Start();
    // One row is loaded first, so that the cases below can show that a refused drop leaves the
    // list alone.
    Drop({loose + "\\three.mp3"});
    ASSERT_TRUE(WaitUntil(10000, [&] { return RowsAre({"three.mp3 [00:03]"}); }));
    const std::pair<Names, const char*> cases[] = {
        {{loose + "\\cover.jpg"}, "1 dropped item was left out: it is neither a folder, an MP3 file nor a play list."},
        {{loose + "\\cover.jpg", loose + "\\notes.txt"},
         "2 dropped items were left out: they are neither folders, MP3 files nor play lists."},
    };
    for (const auto& [paths, text] : cases) {
        Drop(paths);
        HWND box = WaitForBox(form);
        ASSERT_NE(box, nullptr) << text;
        EXPECT_EQ(BoxText(box), text);
        PressBoxButton(box);
        // With the old box still open, the next case's WaitForBox could return it instead of the
        // new one.
        ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(box); }));
        EXPECT_TRUE(RowsAre({"three.mp3 [00:03]"})) << text;
    }
}

TEST_F(DesktopTest, CommandLineNamesAFolderFilesOrAPlayList) {
    const struct {
        std::string arguments;
        Names rows;
    } cases[] = {
        {"\"" + music + "\"", {"one.mp3 [00:01]", "two.mp3 [00:02]"}},
        {"\"" + loose + "\\three.mp3\" \"" + loose + "\\four.mp3\"", {"three.mp3 [00:03]", "four.mp3 [00:04]"}},
        {"\"" + list + "\"", {"four.mp3 [00:04]"}},
        {"..\\loose\\three.mp3", {"three.mp3 [00:03]"}},  // from the working directory
    };
    for (const auto& c : cases) {
        // Each case needs a run of its own, as the arguments are given at the start; Close() below
        // ends it and resets the window and the process for the next.
        Start(c.arguments);
        EXPECT_TRUE(WaitUntil(10000, [&] { return RowsAre(c.rows); })) << c.arguments;
        EXPECT_EQ(FindBox(form), nullptr) << c.arguments;
        Close();
    }
}

TEST_F(DesktopTest, APathThatDoesNotExistGivesOneBoxAndTheWindow) {
    Start("\"" + loose + "\\gone.mp3\"");
    HWND box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "This path does not exist:\n" + loose + "\\gone.mp3");
    PressBoxButton(box);
    ASSERT_TRUE(WaitUntil(10000, [&] { return !IsWindow(box); }));
    EXPECT_TRUE(Visible(form));
    EXPECT_TRUE(uidriver::Rows(C(control_id::ListBox1)).empty());
}

TEST_F(DesktopTest, AtEachDpiEveryControlSitsAtItsPlaceScaledWithItsTextWhole) {
    // 96 is the DPI of the unscaled design and 144 is one and a half times that.
    for (const int dpi : {96, 144}) {
        // Declared inside the loop, so each round puts the old DPI back before the next one sets
        // its own, also when an assertion leaves the test early.
        ScreenDpi screen(dpi);
        Start();
        RECT client;
        GetClientRect(form, &client);
        EXPECT_EQ(client.right, Scaled(kForm.clientWidth, dpi)) << dpi;
        EXPECT_EQ(client.bottom, Scaled(kForm.clientHeight, dpi)) << dpi;

        // The texts are measured with a font made here from the form's designed height, scaled
        // like the controls.
        HFONT font = CreateFontW(Scaled(kForm.fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        // The list's rows keep their designed height, scaled, and the font of the DPI fits in them.
        const LRESULT rowHeight = SendMessageW(C(control_id::ListBox1), LB_GETITEMHEIGHT, 0, 0);
        EXPECT_EQ(rowHeight, Scaled(13, dpi)) << dpi;
        EXPECT_LE(metrics.tmHeight, rowHeight) << dpi;
        // The tree view makes an odd height even, down.
        EXPECT_EQ(SendMessageW(C(control_id::DirectoryOutline1), TVM_GETITEMHEIGHT, 0, 0), Scaled(13, dpi) & ~1) << dpi;

        for (const ControlRow& row : Layout()) {
            if (row.kind == Kind::SaveDialog || row.kind == Kind::Timer) continue;
            const std::string name = std::string(control_id::Name(row.id)) + " at " + std::to_string(dpi);
            const RECT box = InParent(C(row.id));
            EXPECT_EQ(box.left, Scaled(row.left, dpi)) << name;
            EXPECT_EQ(box.top, Scaled(row.top, dpi)) << name;
            // A label without FixedSize takes its size from its text, so its width and height are
            // not held against the layout; only its place is, and that the text fits in it.
            const bool fitsItsText = row.kind == Kind::Label && !(row.flags & FixedSize);
            if (!fitsItsText) {
                EXPECT_EQ(box.right - box.left, Scaled(row.width, dpi)) << name;
                EXPECT_EQ(box.bottom - box.top, Scaled(row.height, dpi)) << name;
            }
            if (row.kind != Kind::Button && row.kind != Kind::CheckBox && !fitsItsText) continue;
            std::wstring text = WideOf(row.text);
            // The & marks the access key and is not drawn, so it must not count towards the width.
            text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
            SIZE extent;
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            // A check box's text stands right of its box.
            const int beside = row.kind == Kind::CheckBox ? Scaled(16, dpi) : 0;
            EXPECT_LE(extent.cx + beside, box.right - box.left) << name;
            EXPECT_LE(extent.cy, box.bottom - box.top) << name;
        }
        // A font must not be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        DeleteObject(font);
        Close();
    }
}

TEST_F(DesktopTest, ProgramCarriesItsManifestAndVersion) {
    // Loaded as data only: the resources can be read without running any of the program's code.
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC manifest = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(manifest, nullptr);
    // The length is passed along because a resource has no terminating null of its own. The string
    // is a copy, so it stays valid after FreeLibrary.
    const std::string xml(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                          SizeofResource(module, manifest));
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm",
                             ">PerMonitorV2, PerMonitor</dpiAwareness>",
                             "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(xml.find(part), std::string::npos) << part;
    FreeLibrary(module);

    const std::wstring file = WideOf(exe);
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, info.data()));
    const std::pair<const wchar_t*, std::string> strings[] = {
        {L"ProductName", "Tarvolin"},
        {L"FileVersion", TARVOLIN_VERSION},
        {L"ProductVersion", TARVOLIN_VERSION},
        {L"OriginalFilename", "tarvolin.exe"},
    };
    for (const auto& [key, expected] : strings) {
        wchar_t* value = nullptr;
        UINT length = 0;
        // The block's name is the language 0409, US English, followed by the code page 04B0, which
        // is 1200, Unicode.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
        // The returned pointer leads into info, so it is not freed and info has to outlive it.
        ASSERT_TRUE(VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(value), WideOf(expected));
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(sscanf(TARVOLIN_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
    // MAKELONG takes the low word first. A version 2.5.7 would give 0x00020005 here and 0x00070000
    // in the line below, the fourth number being 0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, patch));
}

TEST_F(DesktopTest, AboutInTheSystemMenuShowsTheVersion) {
    Start();
    // Posted, not sent: a sent message would not return until the box it opens is closed, and the
    // test has to go on to close it.
    PostMessageW(form, WM_SYSCOMMAND, 0x0010, 0);  // the system menu's "About Tarvolin"
    HWND box = WaitForBox(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), std::string("Tarvolin ") + TARVOLIN_VERSION +
                                "\n\nPlay lists of MP3 files, searched for, sorted and saved, played by Winamp.");
    PressBoxButton(box);
}
