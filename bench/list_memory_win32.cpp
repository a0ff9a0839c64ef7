// The memory a list of 1,000,000 entries takes in the real window: the
// process's committed memory before and after the entries are added and shown
// (60-character paths, and texts as a search with "Add Sub" makes them: the
// path and its duration), against the bytes of the paths and texts themselves.
// Usage: list_memory_win32.exe
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

#include "bench/bench_window.h"
#include "tracklist/text.h"

namespace {

double CommittedMegabytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage / 1048576.0;
}

}  // namespace

int main() {
    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    TrackStore& store = bw.Store;
    const double before = CommittedMegabytes();
    double bytes = 0;
    for (int i = 0; i < MaxEntries; ++i) {
        std::string path = "C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(i % 200) + "\\ALBUM\\track ";
        path += std::to_string(1000000 + i) + ".mp3";
        path.resize(60, 'x');
        std::string text = path + EntryDuration(180);
        bytes += path.size() + text.size();
        store.Add(std::move(path), std::move(text), 180);
    }
    bw.controls.ListBox1->Show(bw.ListBox1Rows, store.Count());
    UpdateWindow(bw.list);
    const double after = CommittedMegabytes();
    std::printf("%d entries: paths and texts %.1f MB; the process grew by %.1f MB, %.2f times them "
                "(%.0f bytes an entry)\n", store.Count(), bytes / 1048576, after - before,
                (after - before) * 1048576 / bytes, (after - before) * 1048576 / store.Count());
    return 0;
}
