#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "platform/text_path.h"
#include "tests/e2e/player_file.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"

// Each test starts the real tarvolin.exe, copied into a fresh directory
// (app\), with a fresh working directory (work\) beside it, and with no
// player running or installed unless the test starts or installs one.
class E2ETest : public ::testing::Test {
protected:
    PlayerFile playerFile;
    TempDir dir;
    std::string appDir = dir.path + "\\app";
    std::string workDir = dir.path + "\\work";
    std::string exe = appDir + "\\tarvolin.exe";
    std::string stateFile = appDir + "\\MP3.CFG";
    std::unique_ptr<uidriver::App> app;
    HWND form = nullptr;

    void SetUp() override {
        PlayerFile::EndPlayers();
        dir.Dir("app");
        dir.Dir("work");
        ASSERT_TRUE(CopyFileA(BuiltFile("tarvolin.exe").c_str(), exe.c_str(), FALSE));
    }

    void TearDown() override {
        if (form && IsWindow(form)) PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (app) app->WaitForExit(10000);
        app.reset();
    }

    // Starts the program with the command line's arguments; the window is not looked for.
    void Launch(const std::string& arguments = "") {
        app = std::make_unique<uidriver::App>(exe, workDir, arguments);
        ASSERT_TRUE(app->Started());
    }

    // Starts the program and waits for its window to be shown.
    void Start(const std::string& arguments = "") {
        Launch(arguments);
        form = app->WaitForWindow();
        ASSERT_NE(form, nullptr) << "the window did not open";
    }

    // Starts the program, answers the one message box that start-up shows, then
    // waits for the window.
    void StartPastABox() {
        Launch();
        HWND hidden = nullptr;
        ASSERT_TRUE(uidriver::WaitUntil(
            20000, [&] { return (hidden = app->FindWindowOfProcess()) && uidriver::FindBox(hidden); }));
        uidriver::PressBoxButton(uidriver::FindBox(hidden));
        form = app->WaitForWindow();
        ASSERT_NE(form, nullptr) << "the window did not open";
    }

    // Types the folder into the path field and presses "Search for MP3's".
    void SearchFor(const std::string& folder) {
        uidriver::SetText(C(control_id::Edit1), folder);
        uidriver::Click(C(control_id::Button1));
    }

    // Checks or clears the check box and waits until it shows it.
    void SetChecked(int id, bool on) {
        if (uidriver::Checked(C(id)) != on) uidriver::Click(C(id));
        ASSERT_TRUE(uidriver::WaitUntil(5000, [&] { return uidriver::Checked(C(id)) == on; })) << control_id::Name(id);
    }

    // Presses Exit and waits for the program to end.
    void Exit() {
        uidriver::Click(C(control_id::Button5));
        ASSERT_TRUE(app->WaitForExit());
        form = nullptr;
    }

    // Closes the window by its close box and waits for the program to end.
    void Close() {
        PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(app->WaitForExit(10000));
        form = nullptr;
        app.reset();
    }

    // Presses the button and waits for its file dialog.
    HWND OpenDialog(int button) {
        uidriver::Click(C(button));
        return uidriver::WaitForBox(form);
    }

    // Chooses the save dialog's type at that position, as a pick from its list does:
    // the selection, then its two notifications.
    static void ChooseType(HWND dialog, int position) {
        HWND types = GetDlgItem(dialog, 0x470);
        SendMessageW(types, CB_SETCURSEL, position, 0);
        for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0x470, code), reinterpret_cast<LPARAM>(types));
    }

    // The panel of the play list's choices inside the save dialog.
    static HWND ChoicesOf(HWND dialog) { return FindWindowExW(dialog, nullptr, L"#32770", nullptr); }

    // Saves through Save to M3U's dialog: the type at the given position chosen
    // first, then the play list's choices set by `choose` (given their panel),
    // then the name, and Save.
    template <class Choose>
    void Save(const std::string& file, int filter, Choose choose) {
        HWND dialog = OpenDialog(control_id::Button10);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(SendMessageW(GetDlgItem(dialog, 0x470), CB_GETCOUNT, 0, 0), 4);
        if (filter != 0) ChooseType(dialog, filter);
        HWND choices = ChoicesOf(dialog);
        ASSERT_NE(choices, nullptr) << "the play list's choices in the save dialog";
        choose(choices);
        uidriver::AnswerSaveDialog(dialog, file);
        ASSERT_TRUE(uidriver::WaitUntil(10000, [&] { return !IsWindow(dialog); }));
        uidriver::Settle(form);
    }

    void Save(const std::string& file, int filter = 0) {
        Save(file, filter, [](HWND) {});
    }

    HWND C(int id) const { return uidriver::Control(form, id); }
    std::string TextOf(int id) const { return uidriver::Text(C(id)); }

    static bool FileExists(const std::string& path) {
        return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // A file built beside this test program.
    static std::string BuiltFile(const std::string& name) {
        char path[MAX_PATH + 1] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        return DirectoryOf(path) + name;
    }
};
