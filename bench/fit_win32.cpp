// The fit of long lists, the model call alone on the lengths the dialog has
// read: one disc of 10,001 entries of 1 s to 15 min (without and with the
// limit of 99 tracks) and the whole of 10,001 entries of 2 to 8 min split into
// 80-minute CDs. The floor is std::sort of the same lengths. Prints the median
// of the rounds, the ratio, the process's peak working set, and the fullness
// of the split's discs (the shortest disc but the last).
// Usage: fit_win32.exe [rounds, default 7] [entries, default 10,001]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/bench_util.h"
#include "tracklist/fit.h"

namespace {

std::vector<FitItem> Lengths(uint32_t fromMs, uint32_t toMs, uint32_t seed, size_t entries) {
    std::mt19937 random(seed);
    std::vector<FitItem> items(entries);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = {static_cast<int32_t>(i), fromMs + static_cast<uint32_t>(random() % (toMs - fromMs + 1))};
    return items;
}

double SortFloorMs(const std::vector<FitItem>& items, int rounds) {
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        std::vector<uint32_t> lengths;
        for (const FitItem& item : items) lengths.push_back(item.ms);
        const double start = bench::Now();
        std::sort(lengths.begin(), lengths.end());
        ms.push_back((bench::Now() - start) * 1000);
    }
    return bench::Median(ms);
}

FitPlan Measure(const char* name, const std::vector<FitItem>& items, const FitChoices& choices, int rounds) {
    RandomGenerator random;
    std::vector<double> ms;
    FitPlan plan;
    for (int r = 0; r < rounds; ++r) {
        const double start = bench::Now();
        plan = FitToLength(items, choices, random);
        ms.push_back((bench::Now() - start) * 1000);
    }
    const double floor = SortFloorMs(items, rounds);
    std::printf("%-34s %9.2f ms   std::sort %6.3f ms   ratio %7.0fx   discs %zu\n", name, bench::Median(ms), floor,
                bench::Median(ms) / floor, plan.discs.size());
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const size_t entries = argc > 2 ? static_cast<size_t>(std::max(1, std::atoi(argv[2]))) : 10001;
    const std::vector<FitItem> mixed = Lengths(1000, 15 * 60 * 1000, 1, entries);
    const std::vector<FitItem> songs = Lengths(2 * 60 * 1000, 8 * 60 * 1000, 2, entries);
    Measure("one disc, best fit, 80 min", mixed, {4800, 0, 0, FitWay::Best}, rounds);
    Measure("one disc, best fit, 80 min, 99", mixed, {4800, 2, 99, FitWay::Best}, rounds);
    Measure("one disc, best fit, 10 h", mixed, {36000, 0, 0, FitWay::Best}, rounds);
    const FitPlan split = Measure("split into 80-min CDs", songs, {4800, 2, 99, FitWay::Best, true}, rounds);
    uint64_t shortest = ~uint64_t(0);
    size_t placed = 0;
    for (size_t d = 0; d < split.discs.size(); ++d) {
        placed += split.discs[d].entries.size();
        if (d + 1 < split.discs.size()) shortest = std::min(shortest, split.discs[d].ms);
    }
    std::printf("split: %zu discs, %zu entries placed, shortest disc but the last %llu:%06.3f\n", split.discs.size(),
                placed, static_cast<unsigned long long>(shortest / 60000), (shortest % 60000) / 1000.0);
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    std::printf("peak working set: %.1f MB\n", counters.PeakWorkingSetSize / 1048576.0);
    return 0;
}
