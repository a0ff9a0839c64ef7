// "Copy files..." against the platform's floor: the list's files copied to
// another folder of the same disk by the dialog's copy (the plan, each target
// looked up again, CopyFileExW with the progress line shown and the window's
// messages taken every 40 ms, each copy's size checked) and by CopyFileExW in
// a plain loop, alternated in the same run, which goes first alternating. Also
// the longest time between two turns of the window's messages during the
// dialog's copies.
// Usage: copy_files_win32 [FILES [ROUNDS]]   (2,000 files of 1-10 MB, 3 rounds of each)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_util.h"
#include "platform/win32/win32_codepage.h"
#include "platform/win32/win32_file_copier.h"
#include "platform/win32/win32_filesystem.h"
#include "platform/win32/win32_pump.h"
#include "platform/win32/win32_shell.h"
#include "tests/support/mem_copy_host.h"
#include "tests/support/mem_profile.h"
#include "tests/support/mem_shell.h"

namespace {

constexpr size_t kMB = 1'000'000;

// 1 to 10 MB, spread over the files.
size_t SizeOf(size_t i) { return kMB + (i * 7'919'993) % (9 * kMB); }

// The window's pump, timing the gaps between its turns.
class TimedPump : public MessagePump {
public:
    double longest = 0;
    // A copy begins: the time before it is no gap of its own.
    void Start() { last_ = 0; }
    bool PumpAndAskStop() override {
        const double now = bench::Now();
        if (last_ > 0) longest = std::max(longest, now - last_);
        last_ = now;
        return pump_.PumpAndAskStop();
    }

private:
    Win32Pump pump_;
    double last_ = 0;
};

struct CopyBench {
    TempDir dir;
    std::vector<std::string> sources;
    uint64_t bytes = 0;
    Win32FileSystem files;
    Win32CodePage codePage;
    Win32Clock clock;
    Win32FileCopier copier;
    MemShell shell;
    MemProfile profile;
    TrackStore store;
    TimesCache cache;
    TrackList list{store, cache, files, codePage, clock};

    explicit CopyBench(size_t count) {
        dir.Dir("from");
        for (size_t i = 0; i < count; ++i) {
            const std::string name = "from\\" + std::to_string(i) + ".mp3";
            dir.Write(name, std::string(SizeOf(i), static_cast<char>('a' + i % 26)));
            sources.push_back(dir.path + "\\" + name);
            store.Add(sources.back(), name, 0);
            bytes += SizeOf(i);
        }
    }

    std::string Target(size_t i) const { return dir.path + "\\to\\" + std::to_string(i) + ".mp3"; }

    void EmptyTarget() {
        for (size_t i = 0; i < sources.size(); ++i) DeleteFileA(Target(i).c_str());
        RemoveDirectoryA((dir.path + "\\to").c_str());
    }

    // Seconds for the dialog's copy of the whole list, from OK to the closing box.
    double Product(TimedPump& pump) {
        EmptyTarget();
        CopyDialog dialog({list, copier, shell, profile, dir.path + "\\Tarvolin.ini", pump, clock});
        MemCopyHost host;
        double seconds = 0;
        host.script = [&](MemCopyHost& h) {
            h.Type(h.FolderEdit, copy_id::FolderEdit, dir.path + "\\to");
            pump.Start();
            const double start = bench::Now();
            h.Press(copy_id::OkButton);
            seconds = bench::Now() - start;
        };
        host.Run(dialog);
        return seconds;
    }

    // Seconds for CopyFileExW of each file in turn, the folder made first.
    double Baseline() {
        EmptyTarget();
        const double start = bench::Now();
        CreateDirectoryA((dir.path + "\\to").c_str(), nullptr);
        for (size_t i = 0; i < sources.size(); ++i)
            CopyFileExA(sources[i].c_str(), Target(i).c_str(), nullptr, nullptr, nullptr, 0);
        return bench::Now() - start;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    CopyBench bench(count);
    TimedPump pump;
    std::vector<double> product, baseline;
    for (int r = 0; r < rounds; ++r) {
        // Which goes first alternates: the one after copies while the first one's writes go to the disk.
        if (r % 2 == 1) baseline.push_back(bench.Baseline());
        product.push_back(bench.Product(pump));
        if (r % 2 == 0) baseline.push_back(bench.Baseline());
        std::printf("round %d: dialog's copy %.2f s, CopyFileExW loop %.2f s\n", r + 1, product.back(), baseline.back());
    }
    const double p = bench::Median(product), b = bench::Median(baseline);
    std::printf("%zu files, %.0f MB: dialog's copy %.2f s (%.0f MB/s), CopyFileExW loop %.2f s (%.0f MB/s), ratio %.2f\n",
                count, bench.bytes / 1e6, p, bench.bytes / 1e6 / p, b, bench.bytes / 1e6 / b, p / b);
    std::printf("longest time between two turns of the window's messages: %.0f ms\n", pump.longest * 1000);
    std::printf("closing box: %s\n", bench.shell.messages.empty() ? "none" : bench.shell.messages.back().c_str());
    bench.EmptyTarget();
    return 0;
}
