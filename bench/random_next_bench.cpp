// Random play's next entry in a list of 1,000,000 entries with all but a few
// played: each pick is timed, and the time of building the index of unplayed
// entries once after a change of the list. Usage: tarvolin_bench_random_next
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tracklist/next_entry.h"
#include "tracklist/store.h"

namespace {

double Milliseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main() {
    TrackStore store;
    for (int i = 0; i < MaxEntries; ++i) store.Add("c:\\m\\" + std::to_string(i) + ".mp3", std::to_string(i), 180);
    constexpr int kLeft = 8;
    for (int i = 0; i < MaxEntries - kLeft; ++i) store.Mark(i);
    RandomGenerator random;
    auto start = std::chrono::steady_clock::now();
    store.UnplayedCount();
    const double build = Milliseconds(start);
    std::vector<double> picks;
    for (int k = 0; k < kLeft; ++k) {
        start = std::chrono::steady_clock::now();
        NextEntry(store, true, random);
        picks.push_back(Milliseconds(start));
        store.Mark(store.Current());
    }
    std::sort(picks.begin(), picks.end());
    std::printf("entries %d, unplayed %d: index built once in %.2f ms; a pick: median %.4f ms, slowest %.4f ms\n",
                MaxEntries, kLeft, build, picks[picks.size() / 2], picks.back());
    return store.UnplayedCount() == 0 ? 0 : 1;
}
