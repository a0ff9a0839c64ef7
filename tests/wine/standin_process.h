#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "platform/text_path.h"
#include "player/wa_protocol.h"
#include "tests/wine/temp_dir.h"
#include "tools/standin/control_message.h"

// The stand-in player in a process of its own, started hidden. The object's
// end ends the process and waits until its window is gone.
class StandinProcess {
public:
    // The built stand-in with these options, logging into a temporary directory.
    explicit StandinProcess(const std::string& options = "") : StandinProcess(Program{BuiltExe()}, options) {}
    // Another build of the stand-in (the other width, say) with these options.
    struct Program {
        std::string exe;
    };
    StandinProcess(const Program& program, const std::string& options) : log_(dir_.path + "\\standin.log") {
        Start(program.exe, options + " --log \"" + log_ + "\"");
    }
    // A copy of the stand-in at programFile, started without arguments: it logs
    // beside itself.
    struct Installed {};
    StandinProcess(Installed, const std::string& programFile)
        : log_(programFile.substr(0, programFile.rfind('.')) + ".log") {
        CopyFileA(BuiltExe().c_str(), programFile.c_str(), FALSE);
        Start(programFile, "");
    }
    ~StandinProcess() {
        if (Running()) TerminateProcess(process_.hProcess, 1);
        WaitForExit();
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    HWND Window() const { return window_; }
    const std::string& LogPath() const { return log_; }
    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

    // Waits until the process has ended and its window is gone; false when it did not end.
    bool WaitForExit() const {
        if (WaitForSingleObject(process_.hProcess, kPatienceMs) != WAIT_OBJECT_0) return false;
        for (DWORD waited = 0; IsWindow(window_) && waited < kPatienceMs; waited += kPollMs) Sleep(kPollMs);
        return !IsWindow(window_);
    }

    // One control command (tools/standin/control.h); true when it was understood.
    bool Control(const std::string& command) const {
        COPYDATASTRUCT block{kStandinControl, static_cast<DWORD>(command.size()), const_cast<char*>(command.data())};
        DWORD_PTR answer = 0;
        return SendMessageTimeoutA(window_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block), SMTO_NORMAL, kPatienceMs,
                                   &answer) &&
               answer == TRUE;
    }

    std::string Log() const {
        return ReadWholeFile(log_);
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        const std::string text = Log();
        for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // Posted messages arrive some time after they were posted: waits until the
    // log holds the text at least `times` times; false when it never does.
    bool WaitForLog(const std::string& text, int times = 1) const {
        for (DWORD waited = 0; waited < kPatienceMs; waited += kPollMs) {
            if (Count(text) >= times) return true;
            Sleep(kPollMs);
        }
        return false;
    }

    int Count(const std::string& text) const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }

    // The file names the player took, from its lines "name chars NAME" and "name copydata NAME".
    std::vector<std::string> ReceivedNames() const {
        std::vector<std::string> names;
        for (const std::string& line : LogLines())
            if (line.rfind("name ", 0) == 0) names.push_back(line.substr(line.find(' ', 5) + 1));
        return names;
    }

    static std::string BuiltExe() {
        char path[MAX_PATH + 1] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        return DirectoryOf(path) + "tools\\standin\\standin.exe";
    }

private:
    static constexpr DWORD kPatienceMs = 20000;  // a guard against a stand-in that never comes, not a timing
    static constexpr DWORD kPollMs = 20;

    void Start(const std::string& exe, const std::string& options) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
        std::string commandLine = "\"" + exe + "\" " + options;
        if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_))
            return;
        WaitForInputIdle(process_.hProcess, kPatienceMs);
        for (DWORD waited = 0; !window_ && Running() && waited < kPatienceMs; waited += kPollMs) {
            window_ = OwnWindow();
            if (!window_) Sleep(kPollMs);
        }
    }

    HWND OwnWindow() const {
        for (HWND w = FindWindowExA(nullptr, nullptr, wa::kWindowClass, nullptr); w;
             w = FindWindowExA(nullptr, w, wa::kWindowClass, nullptr)) {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (pid == process_.dwProcessId) return w;
        }
        return nullptr;
    }

    TempDir dir_;
    std::string log_;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};
