// Times tarvolin.exe from its start to its window shown against the smallest
// Win32 window program (baseline_window_win32.exe), in the same run,
// alternating the two; each is started in a fresh directory without a state
// file and, with no player installed, closed once shown.
// Usage: startup_win32.exe [rounds]   (run from build/win32)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tests/wine/temp_dir.h"

using bench::Median;
using bench::BesideMe;

namespace {

// Seconds from the start of the program to its window shown; -1 when it never showed.
double TimeToWindow(const std::string& exe, const std::string& workDir) {
    return bench::TimeToShownWindow(exe, workDir, "", 30000, [](HWND) { return true; });
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    TempDir dir;
    dir.Dir("work");
    const std::string program = dir.path + "\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);
    const std::string baseline = BesideMe("baseline_window_win32.exe");
    std::vector<double> base, ours;
    for (int r = 0; r < rounds; ++r) {
        base.push_back(TimeToWindow(baseline, dir.path + "\\work"));
        ours.push_back(TimeToWindow(program, dir.path + "\\work"));
    }
    for (int r = 0; r < rounds; ++r) std::printf("round %d: %.1f ms, %.1f ms\n", r + 1, base[r] * 1000, ours[r] * 1000);
    const double b = Median(base), o = Median(ours);
    std::printf("rounds %d\nminimal window: %.1f ms\ntarvolin.exe: %.1f ms\nratio %.2f\n", rounds, b * 1000, o * 1000,
                o / b);
    return 0;
}
