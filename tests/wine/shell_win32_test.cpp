#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/win32_shell.h"
#include "tests/support/mem_shell.h"
#include "tests/wine/standin_process.h"

TEST(Win32Shell, SaveDialogFilterBecomesNulSeparatedPairsWithADoubleNulAtTheEnd) {
    EXPECT_EQ(DialogFilter("TXT|*.txt|All|*.*"), std::string("TXT\0*.txt\0All\0*.*\0\0", 19));
}

TEST(Win32Shell, UnseededGeneratorStartsFromSeedZeroLikeTheInMemoryOne) {
    Win32Shell shell;
    MemShell reference;
    for (int n : {10, 1, 10001, 3, 7, 10001}) EXPECT_EQ(shell.Random(n), reference.Random(n)) << n;
}

TEST(Win32Shell, SeedingFromTheClockGivesAnotherSequenceWithinRange) {
    Win32Shell seeded;
    Win32Shell unseeded;
    seeded.RandomizeFromClock();
    std::vector<int> a, b;
    for (int i = 0; i < 8; ++i) {
        a.push_back(seeded.Random(1000000));
        b.push_back(unseeded.Random(1000000));
        EXPECT_GE(a.back(), 0);
        EXPECT_LT(a.back(), 1000000);
    }
    EXPECT_NE(a, b);
}

TEST(Win32Shell, StartsExactlyTheNamedProgramHiddenEvenWhenItsPathHasSpaces) {
    TempDir dir;
    dir.Dir("Program Files");
    dir.Dir("Program Files\\WinAm");
    const std::string player = dir.path + "\\Program Files\\WinAm\\winamp.exe";
    ASSERT_TRUE(CopyFileA(StandinProcess::BuiltExe().c_str(), player.c_str(), FALSE));
    // What a search along the unquoted command line would run first.
    ASSERT_TRUE(CopyFileA(StandinProcess::BuiltExe().c_str(), (dir.path + "\\Program.exe").c_str(), FALSE));
    Win32Shell shell;
    shell.StartHidden(player);
    HWND window = FindWindowA(wa::WindowClass, nullptr);
    ASSERT_NE(window, nullptr) << "started and ready for input before StartHidden returned";
    EXPECT_FALSE(IsWindowVisible(window));
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    PostMessageA(window, WM_DESTROY, 0, 0);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
    EXPECT_NE(GetFileAttributesA((dir.path + "\\Program Files\\WinAm\\winamp.log").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((dir.path + "\\Program.log").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Shell, StartingAMissingProgramReportsNothing) {
    Win32Shell shell;
    shell.StartHidden("c:\\no such dir\\winamp.exe");
    EXPECT_EQ(FindWindowA(wa::WindowClass, nullptr), nullptr);
}
