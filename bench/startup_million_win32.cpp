// Start-up with a saved list of 1,000,000 entries against its floor, in the
// same run, rounds alternating which goes first:
//   tarvolin.exe beside an MP3.CFG naming the 1,000,000 empty files of a tree
//     of 1,000 folders: from its start, the time to its window shown, to the
//     rows and the total on screen (the count and the summary, painted), and to
//     the end of the look-ups (the progress note gone); and the longest the
//     window went without answering while this process sent it messages back
//     to back (each send waits for its answer) from the window's showing to
//     the end;
//   tarvolin.exe without MP3.CFG, from its start to its window shown: the
//     window shown at once is the window as soon as this;
//   the floor: baseline_window_win32.exe reading the same MP3.CFG, one
//     GetFileAttributesExW per path, setting a no-data list box's count and
//     painting it, from its start to its painted list.
// With "warm", Exact times is on and Tarvolin.cache holds every file (written
// by a start and Exit of the program the first time, which reads each file);
// with "plain", Exact times is off and the cache is not used.
// The program's folder (the tree's name with "-warm" or "-plain") is kept between runs for its cache.
// Usage: startup_million_win32.exe [rounds] [plain | warm] [tree]
//        (from the build folder; the tree is made unless its last file is there;
//        making it from Linux is far quicker, see BENCHMARKS.md)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"

using bench::BesideMe;
using bench::Median;
using bench::Now;

namespace {

constexpr int kFolders = 1000, kPerFolder = 1000, kEntries = kFolders * kPerFolder;
// The summary of a million empty files.
const char* const kSummary = "1000000 [00:00:00]";

struct StartTimes {
    double window = -1, rows = -1, end = -1, longestWait = 0;
    int sends = 0;
};

// Sends one message and keeps how long the window took to answer it.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, StartTimes& t) {
    DWORD_PTR answer = 0;
    const double before = Now();
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 600000, &answer);
    t.longestWait = std::max(t.longestWait, Now() - before);
    ++t.sends;
    return static_cast<LRESULT>(answer);
}

std::string TextOf(HWND window, StartTimes& t) {
    wchar_t text[256] = {};
    Send(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), t);
    return bench::PlatformUtf8(text);
}

// The program started and watched until its check ended; its window closed
// then (the close box saves nothing). Times are seconds from the start; -1
// for what did not come within the limit.
StartTimes TimeStart(const std::string& exe, const std::string& workDir, double limit) {
    StartTimes t;
    const double start = Now();
    uidriver::App app(exe, workDir);
    HWND form = nullptr;
    t.window = bench::SecondsUntil(start, 60000, [&] {
        form = app.FindWindowOfProcess();
        return form && IsWindowVisible(form);
    });
    if (t.window < 0) return t;
    HWND list = uidriver::Control(form, control_id::ListBox1);
    HWND summary = uidriver::Control(form, control_id::Label1);
    HWND note = uidriver::Control(form, control_id::LoadNote);
    while (Now() - start < limit) {
        Send(form, WM_NULL, 0, 0, t);
        const bool all = Send(list, LB_GETCOUNT, 0, 0, t) == kEntries && TextOf(summary, t) == kSummary;
        if (all && t.rows < 0 && !GetUpdateRect(list, nullptr, FALSE)) t.rows = Now() - start;
        if (all && t.rows >= 0 && TextOf(note, t).empty()) {
            t.end = Now() - start;
            break;
        }
    }
    PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit(600000);
    return t;
}

// The first start with Exact times reads every file into the times cache; Exit writes it.
bool WarmTheCache(const std::string& exe, const std::string& workDir) {
    const StartTimes first = TimeStart(exe, workDir, 3600);
    std::printf("warming the cache: the list checked in %.1f s\n", first.end);
    return first.end >= 0;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const bool warm = argc > 2 && std::string(argv[2]) == "warm";
    const std::string root = argc > 3 ? argv[3] : "C:\\tree1m";
    bench::MakeEmptyFiles(root, kFolders, kPerFolder);
    const std::string app = root + (warm ? "-warm" : "-plain");
    CreateDirectoryA(app.c_str(), nullptr);
    CreateDirectoryA((app + "\\work").c_str(), nullptr);
    CreateDirectoryA((app + "\\empty").c_str(), nullptr);
    const std::string emptyExe = app + "\\empty\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), emptyExe.c_str(), FALSE);
    const std::string exe = app + "\\tarvolin.exe", stateFile = app + "\\MP3.CFG";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), exe.c_str(), FALSE);
    std::string lines;
    lines.reserve(static_cast<size_t>(kEntries) * 40);
    for (int d = 0; d < kFolders; ++d)
        for (int f = 0; f < kPerFolder; ++f) lines += bench::EmptyFileName(root, d, f) + "B\r\n";
    WriteBytes(stateFile, lines + "ABAB12800000\r\n");
    WriteBytes(app + "\\Tarvolin.ini", warm ? "[Options]\r\nExactTimes=1\r\n" : "[Options]\r\nExactTimes=0\r\n");
    const std::string cache = app + "\\Tarvolin.cache";
    const auto cached = [&] { return GetFileAttributesA(cache.c_str()) != INVALID_FILE_ATTRIBUTES; };
    if (warm && !cached() && (!WarmTheCache(exe, app + "\\work") || !cached())) {
        std::printf("the cache was not written\n");
        return 1;
    }
    const std::string floorArguments = "nodata " + stateFile;

    std::printf("%d entries, %s, %d rounds, times in s from the process's start\n", kEntries,
                warm ? "Exact times on, the times cache warm" : "Exact times off", rounds);
    std::printf("round  empty start | window   rows+total   look-ups done  longest wait (sends) |  floor | ratio\n");
    std::vector<double> empties, windows, rows, ends, waits, floors, ratios;
    for (int r = 0; r < rounds; ++r) {
        StartTimes t;
        double floor = 0, empty = 0;
        for (int step = 0; step < 3; ++step) {
            const int which = (step + r) % 3;
            if (which == 0) t = TimeStart(exe, app + "\\work", 600);
            if (which == 1)
                floor = bench::TimeToPaintedList(BesideMe("baseline_window_win32.exe"), app + "\\work",
                                                 floorArguments, kEntries);
            if (which == 2) empty = bench::TimeToShownWindow(emptyExe, app + "\\work", "", 60000, [](HWND) { return true; });
        }
        if (t.end < 0 || floor < 0) {
            std::printf("round %d: a start did not end within its limit (%.1f, %.1f)\n", r + 1, t.end, floor);
            return 1;
        }
        std::printf("%5d %12.2f | %6.2f %12.2f %15.2f %10.1f ms (%6d) | %6.2f | %5.2f\n", r + 1, empty, t.window,
                    t.rows, t.end, t.longestWait * 1000, t.sends, floor, t.end / floor);
        empties.push_back(empty);
        windows.push_back(t.window);
        rows.push_back(t.rows);
        ends.push_back(t.end);
        waits.push_back(t.longestWait * 1000);
        floors.push_back(floor);
        ratios.push_back(t.end / floor);
    }
    std::printf("median %11.2f | %6.2f %12.2f %15.2f %10.1f ms          | %6.2f | %5.2f\n", Median(empties),
                Median(windows), Median(rows), Median(ends), Median(waits), Median(floors), Median(ratios));
    return 0;
}
