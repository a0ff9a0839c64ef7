// The cost of the playback timer: tarvolin.exe playing a song through the
// stand-in player against the same window idle (timer off, after Stop), in the
// same run, alternating. A third phase has the stand-in answer "paused", so
// that each tick makes its three queries and sets no control: the share of the
// queries alone.
// For each phase: the CPU time of tarvolin.exe, of the stand-in and, when its
// Unix process ID is given, of the wineserver, as a share of one core (from
// /proc); and the timer's ticks per second, counted as the position queries in
// the stand-in's log (one a tick).
// Then how fast the end of a song is noticed: songs of one second played one
// after the other for a phase, and for each start the stand-in's own figure of
// how long after the last song ran out it came.
// Usage: playback_poll_win32.exe [seconds per phase] [rounds] [wineserver pid] [song seconds]
//        (run from build/win32, under an X display)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tests/wine/standin_process.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"

using bench::Now;
using bench::BesideMe;

namespace {

// The stand-in's log line of the timer's position query.
const char* const kPositionQuery = "sent WM_USER 0 105 ";

// A file of /proc, read through Wine's drive Z:; "" when it cannot be read.
std::string ProcFile(const std::string& relative) {
    HANDLE h = CreateFileA(("Z:\\proc\\" + relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "";
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(h);
    return text;
}

// "WINEPREFIX=..." of this process, ended by its 0: other Wine prefixes on the
// machine may run programs with the same Windows command line.
std::string OwnPrefix() {
    const std::string environment = ProcFile("self\\environ");
    const size_t at = environment.find("WINEPREFIX=");
    if (at == std::string::npos) return "";
    return environment.substr(at, environment.find('\0', at) - at + 1);
}

// The Unix process of this Wine prefix whose command line holds the text
// (Wine shows a program's Windows command line there); 0 when there is none.
// Wine's GetProcessTimes gives no CPU times of other processes, so they are
// read from /proc.
long UnixPidOf(const std::string& text) {
    const std::string prefix = OwnPrefix();
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA("Z:\\proc\\*", &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    long found = 0;
    do {
        char* end = nullptr;
        const long pid = std::strtol(data.cFileName, &end, 10);
        const std::string dir = data.cFileName;
        if (pid > 0 && *end == '\0' && ProcFile(dir + "\\cmdline").find(text) != std::string::npos &&
            ProcFile(dir + "\\environ").find(prefix) != std::string::npos)
            found = pid;
    } while (!found && FindNextFileA(find, &data));
    FindClose(find);
    return found;
}

// The CPUs a Unix process may run on, as /proc gives them ("0", "0-1").
std::string AllowedCpus(long unixPid) {
    const std::string status = ProcFile(std::to_string(unixPid) + "\\status");
    const size_t at = status.find("Cpus_allowed_list:");
    if (at == std::string::npos) return "?";
    const size_t start = status.find_first_not_of(" \t", at + 18);
    return status.substr(start, status.find('\n', start) - start);
}

// Seconds of CPU (user and system) a Unix process has used; -1 when unknown.
double UnixCpu(long unixPid) {
    if (unixPid <= 0) return -1;
    const std::string stat = ProcFile(std::to_string(unixPid) + "\\stat");
    // After the command name in parentheses: utime and stime are the 12th and 13th fields.
    const size_t paren = stat.rfind(')');
    if (paren == std::string::npos) return -1;
    unsigned long long utime = 0, stime = 0;
    if (std::sscanf(stat.c_str() + paren + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime) != 2)
        return -1;
    return static_cast<double>(utime + stime) / 100.0;  // clock ticks of 10 ms
}

struct Sample {
    double wall, program, standin, server;
    int ticks;
};

struct Watched {
    long program, standin, server;  // Unix process IDs
    const StandinProcess& player;

    Sample Take() const {
        return {Now(), UnixCpu(program), UnixCpu(standin), UnixCpu(server), player.Count(kPositionQuery)};
    }
};

// One phase: CPU shares in percent of one core, ticks per second.
struct Phase {
    double program, standin, server, ticksPerSecond;
};

Phase Measure(const Watched& w, int seconds) {
    const Sample a = w.Take();
    Sleep(seconds * 1000);
    const Sample b = w.Take();
    const double wall = b.wall - a.wall;
    return {100 * (b.program - a.program) / wall, 100 * (b.standin - a.standin) / wall,
            a.server < 0 ? -1 : 100 * (b.server - a.server) / wall, (b.ticks - a.ticks) / wall};
}

// "" while the process runs, else how it ended.
std::string Ended(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
    DWORD code = STILL_ACTIVE;
    if (process) {
        GetExitCodeProcess(process, &code);
        CloseHandle(process);
    }
    if (code == STILL_ACTIVE && process) return "";
    char text[64];
    std::snprintf(text, sizeof text, "ended with exit code 0x%08lX", static_cast<unsigned long>(code));
    return text;
}

// The stand-in's "started N ms after the last song ran out", each N in log order.
std::vector<long> StartGaps(const StandinProcess& player) {
    const std::string marker = " ms after the last song ran out";
    std::vector<long> gaps;
    for (const std::string& line : player.LogLines())
        if (line.rfind("started ", 0) == 0 && line.find(marker) != std::string::npos)
            gaps.push_back(std::atol(line.c_str() + 8));
    return gaps;
}

// Plays songs of one second for the given time and prints every start's gap after the end.
void MeasureEnds(HWND form, const StandinProcess& player, int seconds) {
    const size_t before = StartGaps(player).size();
    player.Control("length 1");
    uidriver::Click(uidriver::Control(form, control_id::SpeedButton2));  // Play
    Sleep(seconds * 1000);
    uidriver::Click(uidriver::Control(form, control_id::SpeedButton4));  // Stop
    uidriver::Settle(form);
    std::vector<long> gaps = StartGaps(player);
    gaps.erase(gaps.begin(), gaps.begin() + static_cast<long>(before));
    std::printf("next song started after the end, ms (%zu starts):", gaps.size());
    for (const long gap : gaps) std::printf(" %ld", gap);
    std::sort(gaps.begin(), gaps.end());
    if (!gaps.empty()) std::printf("\nmedian %ld ms, longest %ld ms", gaps[gaps.size() / 2], gaps.back());
    std::printf("\n");
}

void Print(const char* name, const Phase& p) {
    std::printf("%-8s tarvolin %6.2f%%  stand-in %6.2f%%  wineserver %6.2f%%  tarvolin + wineserver %6.2f%%  "
                "all three %6.2f%%  ticks/s %6.1f\n",
                name, p.program, p.standin, p.server, p.program + p.server, p.program + p.server + p.standin,
                p.ticksPerSecond);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const long serverPid = argc > 3 ? std::atol(argv[3]) : 0;
    const int songSeconds = argc > 4 ? std::atoi(argv[4]) : 240;  // each round plays the song from its start

    TempDir dir;
    dir.Dir("app");
    dir.Dir("music");
    dir.File("music\\song.mp3", 16000);
    const std::string program = dir.path + "\\app\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);

    StandinProcess standin("--length " + std::to_string(songSeconds));
    uidriver::App app(program, dir.path + "\\app");
    HWND form = app.WaitForWindow();
    if (!standin.Window() || !form) {
        std::printf("the stand-in or the window did not start\n");
        return 1;
    }
    uidriver::Settle(form);
    uidriver::SetText(uidriver::Control(form, control_id::Edit1), dir.path + "\\music");
    uidriver::Click(uidriver::Control(form, control_id::Button1));
    HWND list = uidriver::Control(form, control_id::ListBox1);
    if (!uidriver::WaitUntil(30000, [&] { return uidriver::Rows(list).size() == 1; })) {
        std::printf("the search found nothing\n");
        return 1;
    }
    uidriver::Settle(form);

    const Watched watched{UnixPidOf(program), UnixPidOf(standin.LogPath()), serverPid, standin};
    if (!watched.program || !watched.standin) {
        std::printf("the processes were not found in /proc\n");
        return 1;
    }
    std::printf("song of %d s, phases of %d s, %d rounds\n", songSeconds, seconds, rounds);
    std::printf("CPUs allowed: tarvolin %s, stand-in %s, wineserver %s\n", AllowedCpus(watched.program).c_str(),
                AllowedCpus(watched.standin).c_str(), serverPid ? AllowedCpus(serverPid).c_str() : "not watched");
    for (int r = 0; r < rounds; ++r) {
        Print("idle", Measure(watched, seconds));
        uidriver::Click(uidriver::Control(form, control_id::SpeedButton2));  // Play
        uidriver::Settle(form);
        Print("playing", Measure(watched, seconds));
        standin.Control("answer 104 3");  // "paused": each tick only queries, the clock stands
        Print("queries", Measure(watched, seconds));
        standin.Control("answer 104 auto");
        uidriver::Click(uidriver::Control(form, control_id::SpeedButton4));  // Stop
        uidriver::Settle(form);
        const std::string ended = Ended(app.Pid());
        if (!ended.empty()) {
            std::printf("tarvolin.exe %s\n", ended.c_str());
            return 1;
        }
    }
    MeasureEnds(form, standin, seconds);
    PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit();
    return 0;
}
