// Times filling the window's ListBox1 with 10,001 rows through the list box
// seam (ListBox::Fill) against filling a plain LISTBOX with the same styles,
// size, font and row height by a bare LB_ADDSTRING loop between WM_SETREDRAW
// off and on, in one process, alternating which goes first with the round.
// ListBox1 is the one the real window creates (its creation handler not run:
// no state file, no player). Each fill is timed alone, then the repaint that
// follows. Usage: listbox_fill_win32.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/bench_window.h"

using bench::BareRefill;
using bench::Median;
using bench::Now;
using bench::Pump;

namespace {

constexpr int kRows = 10001;

struct Times {
    std::vector<double> fill, total;
};

// Runs one fill, then the repaint; records both times.
template <class F>
void Timed(HWND list, F fill, Times& times) {
    const double t0 = Now();
    fill();
    const double t1 = Now();
    UpdateWindow(list);
    const double t2 = Now();
    times.fill.push_back(t1 - t0);
    times.total.push_back(t2 - t0);
    Pump();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<std::string> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back("C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(i % 200) + "\\track " + std::to_string(i) +
                       ".mp3 [03:" + std::to_string(10 + i % 50) + "]");

    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    Tform1& form = bw.form;
    HWND product = bw.list, plain = bw.plain;

    Times productTimes, plainTimes;
    std::vector<double> ratios;
    const auto fillProduct = [&] { Timed(product, [&] { form.ListBox1->Fill(rows.data(), kRows); }, productTimes); };
    const auto fillPlain = [&] { Timed(plain, [&] { BareRefill(plain, rows); }, plainTimes); };
    std::printf("rows %d, rounds %d, times in ms\n", kRows, rounds);
    std::printf("round   plain fill  ListBox1 Fill  ratio   plain+paint  Fill+paint  ratio\n");
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            fillProduct();
            fillPlain();
        } else {
            fillPlain();
            fillProduct();
        }
        const double p = plainTimes.fill.back(), f = productTimes.fill.back();
        const double pt = plainTimes.total.back(), ft = productTimes.total.back();
        ratios.push_back(f / p);
        std::printf("%5d %12.1f %14.1f %6.2f %13.1f %11.1f %6.2f\n", r + 1, p * 1000, f * 1000, f / p, pt * 1000,
                    ft * 1000, ft / pt);
    }
    const double p = Median(plainTimes.fill), f = Median(productTimes.fill);
    const double pt = Median(plainTimes.total), ft = Median(productTimes.total);
    std::printf("median %11.1f %14.1f %6.2f %13.1f %11.1f %6.2f\n", p * 1000, f * 1000, f / p, pt * 1000, ft * 1000,
                ft / pt);
    std::printf("median of the rounds' fill ratios %.2f\n", Median(ratios));
    const bool filled = form.ListBox1->Count() == kRows && SendMessageA(plain, LB_GETCOUNT, 0, 0) == kRows;
    std::printf("rows in ListBox1 %d, in the plain list box %d\n", form.ListBox1->Count(),
                static_cast<int>(SendMessageA(plain, LB_GETCOUNT, 0, 0)));
    return filled ? 0 : 1;
}
