// Times refilling ListBox1 with 10,001 rows through the window's list box
// (Win32ListBox::Fill) against a bare LB_ADDSTRING loop between WM_SETREDRAW
// off and on into a plain visible LISTBOX of the same styles and size,
// alternating which goes first; each includes the repaint that follows.
// Usage: refill_win32.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "ui/win32/list_box.h"

using bench::NoEvents;
using bench::Now;
using bench::Median;
using bench::Pump;
using bench::BareRefill;

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    std::vector<std::string> rows;
    for (int i = 0; i < 10001; ++i)
        rows.push_back("C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(i % 200) + "\\track " + std::to_string(i) +
                       ".mp3 [03:" + std::to_string(10 + i % 50) + "]");

    HWND host = CreateWindowA("STATIC", "refill", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 660, 400, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    NoEvents events;
    Win32ListBox list(1, events);
    ChildControl& control = list;  // the window takes its control as a ChildControl, as in the main window
    RegisterListBoxClass(GetModuleHandleA(nullptr));
    HWND hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, kListBoxClass, L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                272, 0, 353, 329, host, nullptr, GetModuleHandleA(nullptr), &control);
    list.Attach(hwnd, ControlRow{});
    HWND plain = bench::PlainListBoxLike(hwnd, 700, 0);
    Pump();

    std::vector<double> bare, fill;
    const auto bareRound = [&] {
        const double t0 = Now();
        BareRefill(plain, rows);
        UpdateWindow(plain);
        bare.push_back(Now() - t0);
        Pump();
    };
    const auto fillRound = [&] {
        const double t0 = Now();
        list.Fill(rows.data(), static_cast<int>(rows.size()));
        UpdateWindow(hwnd);
        fill.push_back(Now() - t0);
        Pump();
    };
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            bareRound();
            fillRound();
        } else {
            fillRound();
            bareRound();
        }
    }
    const double b = Median(bare), f = Median(fill);
    std::printf("rows %d, rounds %d\n", list.Count(), rounds);
    std::printf("plain list box, bare LB_ADDSTRING loop, redraw off: %.1f ms\nListBox1 Fill: %.1f ms\nratio %.2f\n",
                b * 1000, f * 1000, f / b);
    DestroyWindow(host);
    return 0;
}
