// The window's ListBox1 at 1,000,000 rows against the platform's own list box
// holding the same rows (LB_ADDSTRING between WM_SETREDRAW off and on, as
// ListBox1 was filled when it kept its rows), in one process, alternating which
// goes first: the memory each takes for the rows, the time to show them, and
// the time to paint a page after a page down and after a drag of the thumb to
// the middle. ListBox1 is the one the real window creates (its creation handler
// not run: no state file, no player). Usage: listbox_fill_win32.exe [rounds]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/bench_window.h"

using bench::BareRefill;
using bench::Median;
using bench::Pump;

namespace {

constexpr int kRows = 1000000;

// The process's committed memory (Wine reports no private bytes).
double PrivateMegabytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage / 1048576.0;
}

// The time to paint the page the list shows after moving its top to `top`.
double PagePaint(HWND list, int top) {
    return bench::Painted(list, [&] { SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0); });
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TextRows rows;
    for (int i = 0; i < kRows; ++i)
        rows.texts.push_back("C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(i % 200) + "\\track " + std::to_string(i) +
                             ".mp3 [03:" + std::to_string(10 + i % 50) + "]");

    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    HWND product = bw.list, plain = bw.plain;

    const double before = PrivateMegabytes();
    const double plainFill = bench::Painted(plain, [&] { BareRefill(plain, rows.texts); });
    const double plainBytes = PrivateMegabytes() - before;
    const double productFill = bench::Painted(product, [&] { bw.controls.ListBox1->Show(rows, kRows); });
    const double productBytes = PrivateMegabytes() - before - plainBytes;
    std::printf("rows %d; times in ms\n", kRows);
    std::printf("show the rows: plain list box %.1f ms, %.1f MB (%.0f bytes a row); ListBox1 %.1f ms, %.1f MB\n",
                plainFill * 1000, plainBytes, plainBytes * 1048576 / kRows, productFill * 1000, productBytes);

    RECT client;
    GetClientRect(product, &client);
    const int page = std::max(1, static_cast<int>(client.bottom / SendMessageW(product, LB_GETITEMHEIGHT, 0, 0)));
    std::vector<double> plainPage, productPage, plainThumb, productThumb;
    for (int r = 0; r < rounds; ++r) {
        const int top = (r + 1) * page;
        for (int k = 0; k < 2; ++k) {
            if ((r + k) % 2 == 0) {
                productPage.push_back(PagePaint(product, top));
                productThumb.push_back(PagePaint(product, kRows / 2 + r));
            } else {
                plainPage.push_back(PagePaint(plain, top));
                plainThumb.push_back(PagePaint(plain, kRows / 2 + r));
            }
        }
        Pump();
    }
    std::printf("page down, paint:      plain %.2f ms, ListBox1 %.2f ms, ratio %.2f\n", Median(plainPage) * 1000,
                Median(productPage) * 1000, Median(productPage) / Median(plainPage));
    std::printf("thumb to the middle:   plain %.2f ms, ListBox1 %.2f ms, ratio %.2f\n", Median(plainThumb) * 1000,
                Median(productThumb) * 1000, Median(productThumb) / Median(plainThumb));
    return bw.controls.ListBox1->Count() == kRows && SendMessageA(plain, LB_GETCOUNT, 0, 0) == kRows ? 0 : 1;
}
