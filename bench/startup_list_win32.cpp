// Times what a saved list of 10,001 entries adds to the start of tarvolin.exe
// against what the same work adds to the smallest window program, in the same
// run, each from its start to its window shown with the list box painted; the
// five starts of a round alternate their order with the round:
//   tarvolin.exe without MP3.CFG, and beside an MP3.CFG of 10,001 entries (in
//     folders of 99 files, or as many as asked);
//   baseline_window_win32.exe with an empty plain list box in ListBox1's place,
//     and with that list box filled from the same MP3.CFG, each path looked up
//     once by FindFirstFileW (find floor) or by GetFileAttributesExW, the
//     cheapest call that gives a file's size (attributes floor).
// Each cost is the start with the list less the start without; the ratios are
// tarvolin.exe's cost against each floor's.
// With "exact" in the program's place, the files are small MP3 files (4 to 8 KB:
// an Info header and 20 to 39 frames), both tarvolin.exe starts have a
// Tarvolin.ini with Exact times on, and the find floor gives way to the read
// floor (each path opened and its first 4 KB read) in the same columns.
// Usage: startup_list_win32.exe [rounds] [files per folder] [program | exact]
//        (from the build folder; the program measured is the tarvolin.exe
//        beside it unless named)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tests/support/mp3_builders.h"
#include "tests/wine/temp_dir.h"

using bench::BesideMe;
using bench::Median;

namespace {

constexpr int kEntries = 10001;

struct Start {
    const char* name;
    std::string exe, arguments;
    int rows;
    std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int perFolder = argc > 2 ? std::max(1, std::atoi(argv[2])) : 99;
    const bool exact = argc > 3 && std::string(argv[3]) == "exact";
    const std::string program = argc > 3 && !exact ? argv[3] : BesideMe("tarvolin.exe");
    const char* const floorHow = exact ? "read" : "find";

    TempDir dir;
    dir.Dir("work");
    dir.Dir("empty");
    dir.Dir("list");
    int written = 0;
    const std::string stateFile = bench::SavedList(dir, kEntries, perFolder, [&](const std::string& name) {
        if (exact)
            dir.Write(name, mp3bytes::InfoFile(20 + written++ % 20));
        else
            dir.File(name, 16000);
    });
    const std::string stateFilePath = dir.path + "\\list\\MP3.CFG";
    dir.Write("list\\MP3.CFG", stateFile + "ABAB12800000\r\n");
    const std::string empty = dir.path + "\\empty\\tarvolin.exe", listed = dir.path + "\\list\\tarvolin.exe";
    CopyFileA(program.c_str(), empty.c_str(), FALSE);
    CopyFileA(program.c_str(), listed.c_str(), FALSE);
    if (exact) {
        dir.Write("empty\\Tarvolin.ini", "[Options]\r\nExactTimes=1\r\n");
        dir.Write("list\\Tarvolin.ini", "[Options]\r\nExactTimes=1\r\n");
    }
    const std::string baseline = BesideMe("baseline_window_win32.exe");
    Start starts[] = {{"tarvolin.exe, no list", empty, "", 0, {}},
                      {"tarvolin.exe, list", listed, "", kEntries, {}},
                      {"baseline, empty list box", baseline, "none", 0, {}},
                      {"baseline, find", baseline, floorHow + (" " + stateFilePath), kEntries, {}},
                      {"baseline, attributes", baseline, "attributes " + stateFilePath, kEntries, {}}};
    constexpr int kStarts = sizeof starts / sizeof starts[0];

    std::printf("%d entries in folders of %d, %d rounds, times in ms%s\n", kEntries, perFolder, rounds,
                exact ? ", Exact times" : "");
    std::printf("round  no list    list  | empty    %s  attributes | cost  %s floor  attributes floor | "
                "cost/%s  cost/attributes\n", floorHow, floorHow, floorHow);
    std::vector<double> costs, finds, attributes;
    for (int r = 0; r < rounds; ++r) {
        for (int step = 0; step < kStarts; ++step) {
            Start& s = starts[(step + r) % kStarts];
            s.times.push_back(bench::TimeToPaintedList(s.exe, dir.path + "\\work", s.arguments, s.rows));
            if (s.times.back() < 0) {
                std::printf("%s: the list was not shown within a minute\n", s.name);
                return 1;
            }
        }
        const double cost = starts[1].times[r] - starts[0].times[r];
        const double find = starts[3].times[r] - starts[2].times[r];
        const double attribute = starts[4].times[r] - starts[2].times[r];
        costs.push_back(cost);
        finds.push_back(find);
        attributes.push_back(attribute);
        std::printf("%5d %8.1f %7.1f | %5.1f %7.1f %11.1f | %5.1f %10.1f %17.1f | %9.2f %16.2f\n", r + 1,
                    starts[0].times[r] * 1000, starts[1].times[r] * 1000, starts[2].times[r] * 1000,
                    starts[3].times[r] * 1000, starts[4].times[r] * 1000, cost * 1000, find * 1000, attribute * 1000,
                    cost / find, cost / attribute);
    }
    const double cost = Median(costs), find = Median(finds), attribute = Median(attributes);
    std::printf("median %7.1f %7.1f | %5.1f %7.1f %11.1f | %5.1f %10.1f %17.1f | %9.2f %16.2f\n",
                Median(starts[0].times) * 1000, Median(starts[1].times) * 1000, Median(starts[2].times) * 1000,
                Median(starts[3].times) * 1000, Median(starts[4].times) * 1000, cost * 1000, find * 1000,
                attribute * 1000, cost / find, cost / attribute);
    return 0;
}
