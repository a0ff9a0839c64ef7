// Times the directory search over a tree of 10,001 MP3 files in 101 directories
// (or, when given, as many folders of as many empty files each) against a bare
// FindFirstFileW breadth-first walk of the same tree, in the same run,
// alternating the two. Usage: search_win32.exe [rounds] [folders files-per-folder]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"

using bench::Median;
using bench::Now;

namespace {

void MakeTree(const std::string& root) {
    CreateDirectoryA(root.c_str(), nullptr);
    int files = 0;
    for (int d = 0; d <= 100; ++d) {
        const std::string dir = d == 0 ? root : root + "\\album" + std::to_string(d);
        CreateDirectoryA(dir.c_str(), nullptr);
        const int here = d == 0 ? 101 : 99;  // 101 + 100 * 99 = 10,001 files
        for (int f = 0; f < here; ++f, ++files) {
            const std::string name = dir + "\\track " + std::to_string(files) + ".mp3";
            HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            SetFilePointer(h, 3000000 + files, nullptr, FILE_BEGIN);
            SetEndOfFile(h);
            CloseHandle(h);
        }
    }
}

int BareWalk(const std::string& root) {
    int mp3 = 0;
    bench::BareWalk(root, [&](const std::string&, const std::string&) { ++mp3; });
    return mp3;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    char temp[MAX_PATH + 1];
    GetTempPathA(MAX_PATH, temp);
    const bool sized = argc > 3;
    const std::string root = std::string(temp) + (sized ? "tarvolin_search_bench_sized" : "tarvolin_search_bench");
    if (sized)
        bench::MakeEmptyFiles(root, std::max(1, atoi(argv[2])), std::max(1, atoi(argv[3])));
    else
        MakeTree(root);

    Win32FileSystem fs;
    MemForm m(fs);
    m.Edit1.SetText(root);
    std::vector<double> bare, search;
    int found = 0;
    for (int r = 0; r < rounds + 1; ++r) {  // round 0 warms the caches and is not counted
        const double t0 = Now();
        found = BareWalk(root);
        const double t1 = Now();
        m.form.Button1Click();
        const double t2 = Now();
        if (r == 0) continue;
        bare.push_back(t1 - t0);
        search.push_back(t2 - t1);
    }
    std::printf("files: bare walk %d, search %d; directories searched %s\n", found, m.Store.Count(),
                m.Label4.Text().c_str());
    std::printf("median of %d rounds: bare walk %.1f ms, SearchAudioFiles %.1f ms, ratio %.2f\n", rounds,
                Median(bare) * 1000, Median(search) * 1000, Median(search) / Median(bare));
    return found == m.Store.Count() ? 0 : 1;
}
