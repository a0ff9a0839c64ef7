#pragma once
#include <windows.h>

#include <string>

#include "player/wa_protocol.h"

// The player's fixed program file in the Wine prefix, shared by every test:
// a test makes it absent or installs the stand-in there, and whatever was
// there before comes back when the test ends. Players left running by the
// test are ended too.
class PlayerFile {
public:
    static constexpr const char* Dir = "c:\\Program Files\\WinAm";
    static constexpr const char* Path = "c:\\Program Files\\WinAm\\winamp.exe";
    static constexpr const char* Log = "c:\\Program Files\\WinAm\\winamp.log";

    PlayerFile() : saved_(std::string(Path) + ".saved-by-test") {
        hadFile_ = MoveFileExA(Path, saved_.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
        DeleteFileA(Log);
    }
    ~PlayerFile() {
        EndPlayers();
        DeleteFileA(Path);
        DeleteFileA(Log);
        if (hadFile_) MoveFileExA(saved_.c_str(), Path, MOVEFILE_REPLACE_EXISTING);
    }
    PlayerFile(const PlayerFile&) = delete;
    PlayerFile& operator=(const PlayerFile&) = delete;

    // Copies the built stand-in player to the fixed path.
    static bool Install(const std::string& standinExe) {
        CreateDirectoryA("c:\\Program Files", nullptr);
        CreateDirectoryA(Dir, nullptr);
        return CopyFileA(standinExe.c_str(), Path, FALSE) != 0;
    }

    static int PlayerWindows() {
        int n = 0;
        for (HWND w = FindWindowExA(nullptr, nullptr, wa::kWindowClass, nullptr); w;
             w = FindWindowExA(nullptr, w, wa::kWindowClass, nullptr))
            ++n;
        return n;
    }

    static void EndPlayers() {
        for (HWND w; (w = FindWindowA(wa::kWindowClass, nullptr)) != nullptr;) {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
            if (!process) return;
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 10000);
            CloseHandle(process);
            for (int i = 0; i < 100 && IsWindow(w); ++i) Sleep(20);
        }
    }

private:
    std::string saved_;
    bool hadFile_ = false;
};
