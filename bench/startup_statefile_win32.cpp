// Times tarvolin.exe from its start to the first thing it shows, with a state
// file of 10,001 entries against one of 500,000 lines (the same 10,001 entries,
// then lines naming no file), alternating the two. The longer file ends in an
// information box about the lines left out; the time is to that box.
// Usage: startup_statefile_win32.exe [rounds]   (run from the build folder)
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"

using bench::BesideMe;
using bench::Median;
using bench::Now;

namespace {

constexpr int kEntries = 10001;
constexpr int kLongLines = 500000;

// Seconds from the start to the window or a box shown; -1 when neither came.
double TimeToFirstSight(const std::string& exe, const std::string& workDir) {
    const double start = Now();
    uidriver::App app(exe, workDir);
    HWND form = nullptr, box = nullptr;
    const auto shown = [&] {
        form = app.FindWindowOfProcess();
        return form && (IsWindowVisible(form) || (box = uidriver::FindBox(form)) != nullptr);
    };
    if (!uidriver::WaitUntil(120000, shown)) return -1;
    const double seen = Now() - start;
    if (box) uidriver::PressBoxButton(box);
    form = app.WaitForWindow();
    if (form) PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit();
    return seen;
}

// A program folder with its own copy of tarvolin.exe and the state file's lines.
std::string ProgramWithStateFile(const TempDir& dir, const std::string& name, const std::string& lines) {
    dir.Dir(name);
    const std::string program = dir.path + "\\" + name + "\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);
    dir.Write(name + "\\MP3.CFG", lines);
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    TempDir dir;
    dir.Dir("work");
    dir.Dir("music");
    std::string entries;
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "music\\t" + std::to_string(i) + ".mp3";
        dir.File(name, 16000);
        entries += dir.path + "\\" + name + "B\r\n";
    }
    std::string missing;
    for (int i = kEntries; i < kLongLines - 1; ++i) missing += dir.path + "\\gone\\t" + std::to_string(i) + ".mp3B\r\n";
    const std::string options = "ABAB12800000\r\n";
    const std::string shortList = ProgramWithStateFile(dir, "short", entries + options);
    const std::string longList = ProgramWithStateFile(dir, "long", entries + missing + options);

    std::vector<double> shortTimes, longTimes;
    for (int r = 0; r < rounds; ++r) {
        const bool shortFirst = r % 2 == 0;
        if (shortFirst) shortTimes.push_back(TimeToFirstSight(shortList, dir.path + "\\work"));
        longTimes.push_back(TimeToFirstSight(longList, dir.path + "\\work"));
        if (!shortFirst) shortTimes.push_back(TimeToFirstSight(shortList, dir.path + "\\work"));
    }
    for (int r = 0; r < rounds; ++r)
        std::printf("round %d: %d lines %.1f ms, %d lines %.1f ms\n", r + 1, kEntries + 1, shortTimes[r] * 1000,
                    kLongLines, longTimes[r] * 1000);
    const double s = Median(shortTimes), l = Median(longTimes);
    std::printf("medians: %.1f ms, %.1f ms, ratio %.2f\n", s * 1000, l * 1000, l / s);
    return s > 0 && l > 0 ? 0 : 1;
}
