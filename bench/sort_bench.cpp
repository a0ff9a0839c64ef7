// Sorting a full track list: the fast sort against the literal exchange loops
// on the same lists, with a check that both leave the store identical.
// Usage: tarvolin_bench_sort [repeats of the fast sort, default 21]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "tests/support/literal_sort.h"
#include "tests/support/mem_bus.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Entries as a search with "Add Sub" and "Upcase Dir" builds them: a shared
// directory prefix, one of 200 artist directories, a track name, a duration.
TrackStore RealisticList(std::mt19937& random) {
    TrackStore store;
    for (int i = 0; i < MaxEntries; ++i) {
        const std::string dir = "C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(random() % 200) + "\\";
        const std::string name = "Track " + std::to_string(random() % 100000) + " - Some Title.mp3";
        const unsigned seconds = 60 + random() % 540;
        store.Entries[i] = dir + name + EntryDuration(seconds);
        store.Paths[i] = "c:\\music\\collection\\" + std::to_string(i) + ".mp3";
        store.Played[i] = static_cast<uint8_t>(random() % 2);
    }
    store.EntryCount = MaxEntries;
    return store;
}

// The same file found many times over: 20 different texts, every path distinct.
TrackStore ManyEqualTexts(std::mt19937& random) {
    TrackStore store;
    for (int i = 0; i < MaxEntries; ++i) {
        store.Entries[i] = "C:\\MUSIC\\SAME\\song " + std::to_string(random() % 20) + ".mp3 [03:20]";
        store.Paths[i] = "c:\\music\\same\\" + std::to_string(i) + ".mp3";
        store.Played[i] = static_cast<uint8_t>(random() % 2);
    }
    store.EntryCount = MaxEntries;
    return store;
}

bool SameStore(const TrackStore& a, const TrackStore& b) {
    return a.Entries == b.Entries && a.Paths == b.Paths && a.Played == b.Played;
}

// Prints one line of figures; returns false when the two sorts disagree.
bool Compare(const char* name, const TrackStore& list, int repeats) {
    TrackStore literal = list;
    const double literalMs = MillisecondsOf([&] { LiteralSortEntries(literal); });

    MemBus bus;
    Tform1 form(bus);
    std::vector<double> fastMs;
    for (int r = 0; r < repeats; ++r) {
        static_cast<TrackStore&>(form) = list;
        fastMs.push_back(MillisecondsOf([&] { form.SortEntries(); }));
    }
    std::sort(fastMs.begin(), fastMs.end());
    const double median = fastMs[fastMs.size() / 2];
    const bool same = SameStore(form, literal);
    std::printf("%-18s %8d %12.1f %10.3f %10.0fx %s\n", name, list.EntryCount, literalMs, median, literalMs / median,
                same ? "identical" : "DIFFERENT");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::mt19937 random(20240601);
    std::printf("%-18s %8s %12s %10s %11s %s\n", "list", "entries", "literal ms", "fast ms", "ratio", "result");
    bool same = Compare("realistic", RealisticList(random), repeats);
    same = Compare("20 distinct texts", ManyEqualTexts(random), repeats) && same;
    return same ? 0 : 1;
}
