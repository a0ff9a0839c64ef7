// The stand-in player: a hidden top-level window of class "Winamp v1.x" that
// answers the player's window messages the way the real player does, plays
// its songs against the clock, and logs every message it receives.
//
// Usage: standin.exe [--log PATH] [--version N] [--speed F] [--length S|size]
//                    [--length-unknown K|always] [--skip-ms N] [--answer R V]
//   --log PATH    the log file; by default beside the program with its name and
//                 ".log" (winamp.log for winamp.exe), else in %TEMP%
//   the others    the control commands of control.h, set from the start
// Defaults: version 8196 (2.04), real time, a song lasts its file's size at
// 16000 bytes a second (at least 1 s; 60 s when the file cannot be read),
// lengths known at once, skips of 5000 ms.
// At run time a WM_COPYDATA block with dwData kStandinControl
// (control_message.h) carries one control command as text.
// It ends on WM_DESTROY, on "quit", or when killed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tools/standin/control.h"
#include "tools/standin/window.h"

namespace {

std::string ExePath() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// "c:\dir\winamp.exe" -> "winamp"
std::string BaseName(const std::string& path) {
    const std::string name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool OpenDefaultLog(StandinLog& log) {
    const std::string exe = ExePath();
    const std::string name = BaseName(exe) + ".log";
    if (log.Open(DirectoryOf(exe) + name)) return true;
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    return log.Open(std::string(temp) + name);
}

// "--name a b" -> "name a b"; the arguments run up to the next "--".
std::vector<std::string> OptionCommands(int argc, char** argv, std::string& logPath) {
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            commands.push_back(word.substr(2));
        } else if (!commands.empty()) {
            commands.back() += " " + word;
        } else {
            commands.push_back(word);
        }
    }
    for (auto it = commands.begin(); it != commands.end(); ++it) {
        if (it->rfind("log ", 0) == 0) {
            logPath = it->substr(4);
            commands.erase(it);
            break;
        }
    }
    return commands;
}

int Fail(Standin& standin, const std::string& message) {
    standin.log.Line(message);
    std::fprintf(stderr, "standin: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Standin standin;
    std::string logPath;
    const std::vector<std::string> commands = OptionCommands(argc, argv, logPath);
    if (!(logPath.empty() ? OpenDefaultLog(standin.log) : standin.log.Open(logPath)))
        std::fprintf(stderr, "standin: cannot create the log file\n");
    standin.log.Line("start");
    for (const std::string& command : commands) {
        standin.log.Line("option " + command);
        if (ApplyControl(standin.player, command).kind != ControlOutcome::Done)
            return Fail(standin, "unknown option: " + command);
    }
    const HWND window = CreateStandinWindow(GetModuleHandleA(nullptr), standin);
    if (!window) return Fail(standin, "cannot create the window");
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    standin.log.Line("exit");
    DetachStandinWindow(window);
    DestroyWindow(window);
    return 0;
}
