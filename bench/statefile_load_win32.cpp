// The start-up's load of a 10,001-entry MP3.CFG inside one process, without
// the process starts whose spread hides it in startup_list_win32: the model's
// load (LoadStateFile, its texts shown by the file's options, through the real file system)
// against the attributes floor's own work (the file read, its lines split, a
// GetFileAttributesExW per path and the rows made), with the load's parts
// timed alone: the lines, the file system's look-ups, the bare look-ups.
// The rounds alternate the order of the five.
// Usage: statefile_load_win32.exe [rounds] [files per folder]   (from the build folder)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "platform/win32/win32_codepage.h"
#include "tests/wine/files_beside_exe.h"
#include "tests/wine/temp_dir.h"
#include "tracklist/statefile/statefile_load.h"
#include "tracklist/statefile/statefile_lines.h"

using bench::Median;
using bench::Now;

namespace {

constexpr int kEntries = 10001;

// The entry lines' paths, each without its flag.
std::vector<std::string> Paths(const std::string& stateFile) {
    std::vector<std::string> paths = TextLines(ReadWholeFile(stateFile)).lines;
    paths.pop_back();  // the options line
    for (std::string& path : paths) path.pop_back();
    return paths;
}

// The attributes floor's work in baseline_window_win32, its list box aside.
size_t FloorRows(const std::string& stateFile) {
    const std::string text = ReadWholeFile(stateFile);
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        if (text.find("\r\n", end + 2) == std::string::npos) break;
        const std::string path = text.substr(start, end - start - 1);
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExW(bench::PlatformWide(path).c_str(), GetFileExInfoStandard, &data))
            rows.push_back(path + " [00:01]");
    }
    return rows.size();
}

struct Part {
    const char* name;
    std::function<size_t()> run;
    std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int perFolder = argc > 2 ? std::max(1, std::atoi(argv[2])) : 99;
    TempDir dir;
    const std::string stateFile =
        bench::SavedList(dir, kEntries, perFolder, [&](const std::string& name) { dir.File(name, 16000); });
    dir.Write("MP3.CFG", stateFile + "ABAB12800000\r\n");
    const std::string stateFilePath = dir.path + "\\MP3.CFG";
    FilesBesideExe files(dir.path + "\\tarvolin.exe");
    const Win32CodePage cp;
    const std::vector<std::string> paths = Paths(stateFilePath);
    std::vector<TrackStore> stores(static_cast<size_t>(rounds));
    int round = 0;

    Part parts[] = {
        {"floor: read, split, GetFileAttributesExW, rows", [&] { return FloorRows(stateFilePath); }, {}},
        {"ours: LoadStateFile",
         [&] {
             TrackStore& store = stores[round];  // new, as at the start, and not destroyed within the time
             LoadStateFile(store, files, cp, {}, false);
             return static_cast<size_t>(store.Count());
         },
         {}},
        {"  the lines (TextLines)", [&] { return TextLines(ReadWholeFile(stateFilePath)).lines.size(); }, {}},
        {"  FileSystem::Lookup per path",
         [&] {
             size_t found = 0;
             FoundItem item;
             for (const std::string& path : paths) found += files.Lookup(path, item);
             return found;
         },
         {}},
        {"  bare GetFileAttributesExW per path",
         [&] {
             size_t found = 0;
             WIN32_FILE_ATTRIBUTE_DATA data;
             for (const std::string& path : paths)
                 found += GetFileAttributesExW(bench::PlatformWide(path).c_str(), GetFileExInfoStandard, &data) != 0;
             return found;
         },
         {}},
    };
    constexpr int kParts = sizeof parts / sizeof parts[0];
    for (int r = 0; r < rounds; round = ++r) {
        for (int step = 0; step < kParts; ++step) {
            Part& part = parts[(step + r) % kParts];
            const double start = Now();
            const size_t count = part.run();
            part.times.push_back(Now() - start);
            if (count < kEntries - 1) {
                std::printf("%s: only %zu of the entries\n", part.name, count);
                return 1;
            }
        }
    }
    std::printf("%d entries in folders of %d, %d rounds, times in ms (median, least, most)\n", kEntries, perFolder,
                rounds);
    for (const Part& part : parts)
        std::printf("%-50s %7.1f %7.1f %7.1f\n", part.name, Median(part.times) * 1000,
                    *std::min_element(part.times.begin(), part.times.end()) * 1000,
                    *std::max_element(part.times.begin(), part.times.end()) * 1000);
    std::printf("ours / floor: %.2f\n", Median(parts[1].times) / Median(parts[0].times));
    return 0;
}
