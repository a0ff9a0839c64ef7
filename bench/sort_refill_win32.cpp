// Times "Sort MP3's" in the real window at 1,000,000 entries: Button2Click
// (SortEntries, then ListBox1 shown again) against a bare sort of the texts
// (std::sort) followed by setting the count of a plain no-data LISTBOX of
// ListBox1's size and font, alternating which goes first; each includes the
// repaint that follows. SortEntries is also timed alone, to show where the
// time of Button2Click goes. Usage: sort_refill_win32.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/bench_window.h"
#include "platform/win32/win32_codepage.h"
#include "bench/track_lists.h"
#include "tracklist/sort.h"

using bench::Now;
using bench::Median;
using bench::Pump;
using bench::BareSetCount;

namespace {

struct Timings {
    std::vector<double> bareSort, bareRefill, bare, sortEntries, button;
};

// One round: Button2Click, the bare sort and refill, and SortEntries alone, in
// an order that alternates with the round. Returns the rows Button2Click left.
std::vector<std::string> Round(bench::BenchWindow& bw, HWND list, HWND plain, const TrackStore& unsorted, bool bareFirst,
                               Timings& t) {
    std::vector<std::string> buttonRows;
    const auto button = [&] {
        bw.Store = unsorted;
        const double t0 = Now();
        bw.form.Button2Click();
        UpdateWindow(list);
        t.button.push_back(Now() - t0);
        for (int i = 0; i < bw.Store.Count(); ++i) buttonRows.push_back(bw.Store.Row(i));
        Pump();
    };
    const auto bare = [&] {
        std::vector<std::string> texts(unsorted.Texts(), unsorted.Texts() + unsorted.Count());
        const double t0 = Now();
        std::sort(texts.begin(), texts.end());
        const double t1 = Now();
        BareSetCount(plain, texts.size());
        UpdateWindow(plain);
        const double t2 = Now();
        t.bareSort.push_back(t1 - t0);
        t.bareRefill.push_back(t2 - t1);
        t.bare.push_back(t2 - t0);
        Pump();
    };
    if (bareFirst) bare();
    button();
    if (!bareFirst) bare();
    bw.Store = unsorted;
    const double t0 = Now();
    SortEntries(bw.Store, Win32CodePage());
    t.sortEntries.push_back(Now() - t0);
    return buttonRows;
}

// Prints one line of figures; false when Button2Click's rows are not the sorted texts.
bool Measure(const char* name, bench::BenchWindow& bw, HWND list, HWND plain, const TrackStore& unsorted, int rounds) {
    std::vector<std::string> sorted(unsorted.Texts(), unsorted.Texts() + unsorted.Count());
    std::sort(sorted.begin(), sorted.end());
    Timings t;
    bool same = true;
    for (int r = 0; r < rounds; ++r) same = Round(bw, list, plain, unsorted, r % 2 == 1, t) == sorted && same;
    const double bare = Median(t.bare), button = Median(t.button);
    std::printf("%-18s %9.1f %10.1f %9.1f %12.1f %13.1f %7.2f  %s\n", name, Median(t.bareSort) * 1000,
                Median(t.bareRefill) * 1000, bare * 1000, Median(t.sortEntries) * 1000, button * 1000, button / bare,
                same ? "sorted rows" : "WRONG ROWS");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    HWND list = bw.list, plain = bench::PlainListBoxLike(bw.list, 780, 420, true);

    std::mt19937 random(20240601);
    std::printf("rounds %d, all times in ms (medians)\n", rounds);
    std::printf("%-18s %9s %10s %9s %12s %13s %7s\n", "list", "std::sort", "set count", "bare", "SortEntries",
                "Button2Click", "ratio");
    bool same = Measure("realistic", bw, list, plain, RealisticList(random, MaxEntries), rounds);
    same = Measure("20 distinct texts", bw, list, plain, ManyEqualTexts(random, MaxEntries), rounds) && same;
    return same ? 0 : 1;
}
