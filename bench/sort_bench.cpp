// Sorting a full track list: the fast sort against the literal exchange loops
// on the same lists, with a check that both leave the store identical.
// Usage: tarvolin_bench_sort [repeats of the fast sort, default 21]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/track_lists.h"
#include "tests/support/literal_sort.h"
#include "tests/support/mem_codepage.h"
#include "tracklist/sort.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool SameStore(const TrackStore& a, const TrackStore& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a.Text(i) != b.Text(i) || a.Path(i) != b.Path(i) || a.Played(i) != b.Played(i)) return false;
    }
    return true;
}

// Prints one line of figures; returns false when the two sorts disagree.
bool Compare(const char* name, const TrackStore& list, int repeats) {
    TrackStore literal = list;
    const double literalMs = MillisecondsOf([&] { LiteralSortEntries(literal); });

    TrackStore sorted;
    std::vector<double> fastMs;
    for (int r = 0; r < repeats; ++r) {
        sorted = list;
        fastMs.push_back(MillisecondsOf([&] { SortEntries(sorted, MemCodePage()); }));
    }
    std::sort(fastMs.begin(), fastMs.end());
    const double median = fastMs[fastMs.size() / 2];
    const bool same = SameStore(sorted, literal);
    std::printf("%-18s %8d %12.1f %10.3f %10.0fx %s\n", name, list.Count(), literalMs, median, literalMs / median,
                same ? "identical" : "DIFFERENT");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::mt19937 random(20240601);
    std::printf("%-18s %8s %12s %10s %11s %s\n", "list", "entries", "literal ms", "fast ms", "ratio", "result");
    bool same = Compare("realistic", RealisticList(random, 10001), repeats);
    same = Compare("20 distinct texts", ManyEqualTexts(random, 10001), repeats) && same;
    return same ? 0 : 1;
}
