// Times "Sort MP3's" in the real window: Button2Click (SortEntries, then the
// refill of ListBox1 with 10,001 rows) against a bare sort of the texts
// (std::sort) followed by a bare LB_ADDSTRING loop between WM_SETREDRAW off
// and on into a plain LISTBOX of ListBox1's styles, size and font, alternating
// which goes first; each includes
// the repaint that follows. SortEntries is also timed alone, to show where the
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
using bench::BareRefill;

namespace {

std::vector<std::string> RowsOf(HWND list) {
    std::vector<std::string> rows;
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string row(SendMessageA(list, LB_GETTEXTLEN, i, 0) + 1, '\0');
        row.resize(SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&row[0])));
        rows.push_back(row);
    }
    return rows;
}

struct Timings {
    std::vector<double> bareSort, bareRefill, bare, sortEntries, button;
};

// One round: Button2Click, the bare sort and refill, and SortEntries alone, in
// an order that alternates with the round. Returns the rows Button2Click left.
std::vector<std::string> Round(Tform1& form, HWND list, HWND plain, const TrackStore& unsorted, bool bareFirst,
                               Timings& t) {
    std::vector<std::string> buttonRows;
    const auto button = [&] {
        form.Store = unsorted;
        const double t0 = Now();
        form.Button2Click();
        UpdateWindow(list);
        t.button.push_back(Now() - t0);
        buttonRows = RowsOf(list);
        Pump();
    };
    const auto bare = [&] {
        std::vector<std::string> texts(unsorted.Texts(), unsorted.Texts() + unsorted.Count());
        const double t0 = Now();
        std::sort(texts.begin(), texts.end());
        const double t1 = Now();
        BareRefill(plain, texts);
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
    form.Store = unsorted;
    const double t0 = Now();
    SortEntries(form.Store, Win32CodePage());
    t.sortEntries.push_back(Now() - t0);
    return buttonRows;
}

// Prints one line of figures; false when Button2Click's rows are not the sorted texts.
bool Measure(const char* name, Tform1& form, HWND list, HWND plain, const TrackStore& unsorted, int rounds) {
    std::vector<std::string> sorted(unsorted.Texts(), unsorted.Texts() + unsorted.Count());
    std::sort(sorted.begin(), sorted.end());
    Timings t;
    bool same = true;
    for (int r = 0; r < rounds; ++r) same = Round(form, list, plain, unsorted, r % 2 == 1, t) == sorted && same;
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
    Tform1& form = bw.form;
    HWND list = bw.list, plain = bw.plain;

    std::mt19937 random(20240601);
    std::printf("rounds %d, all times in ms (medians)\n", rounds);
    std::printf("%-18s %9s %10s %9s %12s %13s %7s\n", "list", "std::sort", "bare fill", "bare", "SortEntries",
                "Button2Click", "ratio");
    bool same = Measure("realistic", form, list, plain, RealisticList(random), rounds);
    same = Measure("20 distinct texts", form, list, plain, ManyEqualTexts(random), rounds) && same;
    return same ? 0 : 1;
}
