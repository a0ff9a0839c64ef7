#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/win32_shell.h"
#include "tests/wine/standin_process.h"
#include "tools/uidriver/uidriver.h"

TEST(Win32Clock, MillisecondsSinceMidnightCountEachFieldOfTheTimeAndNotItsDate) {
    struct Case {
        WORD year, month, day, hour, minute, second, milliseconds;
        uint32_t expected;
    };
    // 12:34:56.789 is 43200000 + 2040000 + 56000 + 789 = 45296789, on either date. The last row is
    // the highest value, one below the 86400000 of a full day.
    const Case cases[] = {
        {2026, 1, 1, 0, 0, 0, 0, 0},
        {2026, 1, 1, 0, 0, 0, 999, 999},
        {2026, 1, 1, 0, 0, 59, 0, 59000},
        {2026, 1, 1, 0, 59, 0, 0, 3540000},
        {2026, 1, 1, 23, 0, 0, 0, 82800000},
        {2026, 1, 1, 12, 34, 56, 789, 45296789},
        {1999, 12, 31, 12, 34, 56, 789, 45296789},
        {2026, 1, 1, 23, 59, 59, 999, 86399999},
    };
    for (const Case& c : cases) {
        SYSTEMTIME time = {};
        time.wYear = c.year;
        time.wMonth = c.month;
        time.wDay = c.day;
        time.wHour = c.hour;
        time.wMinute = c.minute;
        time.wSecond = c.second;
        time.wMilliseconds = c.milliseconds;
        EXPECT_EQ(MillisecondsSinceMidnight(time), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "."
            << c.milliseconds;
    }
}

TEST(Win32Clock, TimeOfDayIsTheSystemTimeOfUtc) {
    Win32Clock clock;
    SYSTEMTIME before;
    SYSTEMTIME after;
    GetSystemTime(&before);
    const uint32_t ms = clock.MillisecondsOfDay();
    GetSystemTime(&after);
    const uint32_t from = MillisecondsSinceMidnight(before);
    const uint32_t to = MillisecondsSinceMidnight(after);
    EXPECT_LT(ms, 24u * 3600u * 1000u);
    // Past midnight the bounds turn round, for instance from 86399990 to 5, and no time lies
    // between them.
    if (from <= to) {  // else midnight passed in between
        EXPECT_GE(ms, from);
        EXPECT_LE(ms, to);
    }
}

TEST(Win32Shell, StartsExactlyTheNamedProgramHiddenEvenWhenItsPathHasSpaces) {
    TempDir dir;
    dir.Dir("Program Files");
    dir.Dir("Program Files\\WinAm");
    // Unquoted, this path could be read as the program "Program" followed by arguments, which is
    // why a decoy Program.exe is put in its way.
    const std::string player = dir.path + "\\Program Files\\WinAm\\winamp.exe";
    ASSERT_TRUE(CopyFileA(StandinProcess::BuiltExe().c_str(), player.c_str(), FALSE));
    // What a search along the unquoted command line would run first.
    ASSERT_TRUE(CopyFileA(StandinProcess::BuiltExe().c_str(), (dir.path + "\\Program.exe").c_str(), FALSE));
    Win32Shell shell;
    shell.StartHidden(player);
    HWND window = FindWindowA(wa::kWindowClass, nullptr);
    ASSERT_NE(window, nullptr) << "started and ready for input before StartHidden returned";
    EXPECT_FALSE(IsWindowVisible(window));
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // Opened while the program still runs, since its id may mean nothing once it has ended.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    PostMessageA(window, WM_DESTROY, 0, 0);
    // A running executable cannot be deleted, so the program must end before TempDir clears its
    // directory.
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
    // The log lies beside the copy that ran and bears its name, so the two checks tell which one
    // was started.
    EXPECT_NE(GetFileAttributesA((dir.path + "\\Program Files\\WinAm\\winamp.log").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((dir.path + "\\Program.log").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Shell, StartingAMissingProgramReportsNothing) {
    Win32Shell shell;
    shell.StartHidden("c:\\no such dir\\winamp.exe");
    EXPECT_EQ(FindWindowA(wa::kWindowClass, nullptr), nullptr);
}

TEST(Win32Shell, AskYesNoIsAQuestionBoxOwnedByTheWindowAndAnswersTheButtonPressed) {
    HWND owner = CreateWindowA("STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    Win32Shell shell;
    shell.SetOwner(owner);
    for (const auto& [button, answer] : {std::pair{IDYES, true}, std::pair{IDNO, false}}) {
        std::string text;
        bool yesAndNo = false;
        // AskYesNo does not return until the box is answered, so another thread presses the
        // button. The button is captured by a copy of its own because a C++17 lambda cannot
        // capture a structured binding directly.
        std::thread presser([&, button = button] {
            HWND box = uidriver::WaitForBox(owner);
            // With no box found, text stays empty and yesAndNo false, and the checks below fail.
            if (!box) return;
            text = uidriver::BoxText(box);
            yesAndNo = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO) && !GetDlgItem(box, IDOK);
            uidriver::PressBoxButton(box, button);
        });
        const bool got = shell.AskYesNo("Replace the file?");
        // The other thread writes text and yesAndNo, so they may be read only after it has ended.
        presser.join();
        EXPECT_EQ(got, answer) << button;
        EXPECT_EQ(text, "Replace the file?");
        EXPECT_TRUE(yesAndNo);
    }
    DestroyWindow(owner);
}
