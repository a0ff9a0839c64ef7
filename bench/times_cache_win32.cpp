// Start-up with "Exact times" on and a warm Tarvolin.cache against the same
// start-up with the option off, in the same run, rounds alternating: each from
// the start to the window shown with its 10,001 rows painted (the files are
// small MP3 files, an Info header and 20 to 39 frames). Then the cache's own
// read and write of its 10,001 records, and of 100,000, against reading and
// writing the same bytes (the floor).
// Usage: times_cache_win32.exe [rounds]   (from the build folder)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "tests/support/mp3_builders.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"
#include "tracklist/times_cache.h"
#include "ui/control_ids.h"

using bench::BesideMe;
using bench::Median;
using bench::Now;

namespace {

// The number of files written, of entry lines in both MP3.CFG files and of rows each timed start
// has to paint, so one change moves all three; the "10,001 records" label in main is a literal of
// its own.
constexpr int kEntries = 10001;

// Starts the program and leaves it by Exit, which writes its files beside it.
bool StartAndExit(const std::string& exe, const std::string& workDir) {
    uidriver::App app(exe, workDir);
    HWND form = app.WaitForWindow();
    // With no window there is no button to press; main then stops, as the rounds need the cache
    // that this exit writes.
    if (!form) return false;
    uidriver::Settle(form);
    uidriver::Click(uidriver::Control(form, control_id::Button5));
    return app.WaitForExit(60000);
}

// Each round times four steps on one file: write the bytes, read them back, read and parse them,
// build and write them again. The first write has to come first, since it makes the file that both
// reads open and puts the given bytes back after the last round's ToBytes output.
void TimeCacheFile(const char* name, const std::string& bytes, int rounds) {
    std::vector<double> reads, writes, floorReads, floorWrites;
    TempDir dir;
    const std::string path = dir.path + "\\Tarvolin.cache";
    for (int r = 0; r < rounds; ++r) {
        double t = Now();
        dir.Write("Tarvolin.cache", bytes);
        floorWrites.push_back(Now() - t);
        t = Now();
        const std::string read = ReadWholeFile(path);
        floorReads.push_back(Now() - t);
        t = Now();
        // Reads the file anew instead of parsing the bytes already held, so this time contains the
        // floor's work and the difference between the two is the parsing.
        const TimesCache cache = TimesCache::FromBytes(ReadWholeFile(path));
        reads.push_back(Now() - t);
        t = Now();
        dir.Write("Tarvolin.cache", cache.ToBytes([](const std::string&) { return false; }, 20000));
        writes.push_back(Now() - t);
        if (cache.Size() == 0 || read.size() != bytes.size()) std::printf("%s: nothing read\n", name);
    }
    std::printf("%-16s read %7.1f ms (floor %5.1f)   write %7.1f ms (floor %5.1f)   %zu bytes\n", name,
                Median(reads) * 1000, Median(floorReads) * 1000, Median(writes) * 1000, Median(floorWrites) * 1000,
                bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number gives 0 from atoi and is raised to 1, so the medians have at least
    // one time to work on.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    TempDir dir;
    for (const char* d : {"work", "off", "cached", "music"}) dir.Dir(d);
    std::string stateFile;
    for (int i = 0; i < kEntries; ++i) {
        // Folders hold 99 files: entry 98 is the last of album 0, entry 99 opens album 1, and
        // entries 9999 and 10000 are alone in album 101.
        const std::string folder = "music\\album " + std::to_string(i / 99);
        if (i % 99 == 0) dir.Dir(folder);
        const std::string name = folder + "\\track " + std::to_string(i) + ".mp3";
        dir.Write(name, mp3bytes::InfoFile(20 + i % 20));
        stateFile += dir.path + "\\" + name + "B\r\n";
    }
    const std::string program = BesideMe("tarvolin.exe");
    // Both folders get the same list and program, so the ini setting and the cache beside it are
    // what sets the two starts apart.
    for (const char* d : {"off", "cached"}) {
        dir.Write(std::string(d) + "\\MP3.CFG", stateFile + "ABAB12800000\r\n");
        CopyFileA(program.c_str(), (dir.path + "\\" + d + "\\tarvolin.exe").c_str(), FALSE);
    }
    dir.Write("off\\Tarvolin.ini", "[Options]\r\nExactTimes=0\r\n");
    dir.Write("cached\\Tarvolin.ini", "[Options]\r\nExactTimes=1\r\n");
    const std::string work = dir.path + "\\work";
    if (!StartAndExit(dir.path + "\\cached\\tarvolin.exe", work)) {
        std::printf("the program did not start and exit to write its cache\n");
        return 1;
    }
    const std::string warm = ReadWholeFile(dir.path + "\\cached\\Tarvolin.cache");
    std::printf("%d entries, %d rounds, times in ms; warm cache of %zu bytes\n", kEntries, rounds, warm.size());
    std::printf("round  Exact times off   Exact times on, warm cache   ratio\n");
    std::vector<double> offs, cacheds;
    for (int r = 0; r < rounds; ++r) {
        const bool offFirst = r % 2 == 0;
        for (int step = 0; step < 2; ++step) {
            // Round 0 has offFirst true, so step 0 runs off and step 1 cached; round 1 has it
            // false, so step 0 runs cached and step 1 off.
            const bool off = (step == 0) == offFirst;
            const double t =
                bench::TimeToPaintedList(dir.path + (off ? "\\off" : "\\cached") + "\\tarvolin.exe", work, "", kEntries);
            if (t < 0) {
                std::printf("the list was not shown within a minute\n");
                return 1;
            }
            (off ? offs : cacheds).push_back(t);
        }
        std::printf("%5d %16.1f %28.1f %7.2f\n", r + 1, offs.back() * 1000, cacheds.back() * 1000,
                    cacheds.back() / offs.back());
    }
    // The last figure is the ratio of the two medians, not the median of the rounds' ratios.
    std::printf("median %15.1f %28.1f %7.2f\n", Median(offs) * 1000, Median(cacheds) * 1000,
                Median(cacheds) / Median(offs));
    TimeCacheFile("10,001 records", warm, rounds);
    TimesCache big = TimesCache::FromBytes(warm);
    // The index is part of the path, so no two added paths are equal. Entry 250 gets album 2,
    // track number 53 and 450.5 seconds; at entry 300 the seconds start again from 200.5.
    for (int i = 0; i < 100000; ++i)
        big.Put("c:\\music\\album " + std::to_string(i / 99) + "\\a much longer name of track " + std::to_string(i) + ".flac",
                {uint64_t(4000000 + i), uint64_t(133000000000000000ull + i), true, 200.5 + i % 300,
                 {"Title " + std::to_string(i), "Artist", "Album " + std::to_string(i / 99), "Various", "Genre", "2001",
                  std::to_string(i % 99 + 1)},
                 true, 20000});
    // The bytes are built once here, before the call, and so stay outside its times.
    TimeCacheFile("100,000 records", big.ToBytes([](const std::string&) { return false; }, 20000), rounds);
    return 0;
}
