// Times loading a 10,001-entry play list ("Load M3U") against the start-up load
// of the same list from MP3.CFG, on the real file system, alternating the two.
// Both look every file up; the list box is the in-memory one for both, so the
// figures compare the two loaders. Usage: playlist_load_win32.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "platform/win32/win32_codepage.h"
#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"

using bench::Median;
using bench::Now;

namespace {

constexpr int kFiles = 10001;

// The files in 101 folders, and both lists naming them in the same order.
void MakeFilesAndLists(const std::string& root, const std::string& stateFile, const std::string& playlist) {
    CreateDirectoryA(root.c_str(), nullptr);
    std::string state, m3u = "#EXTM3U\r\n";
    for (int i = 0; i < kFiles; ++i) {
        const std::string dir = root + "\\album" + std::to_string(i / 100);
        CreateDirectoryA(dir.c_str(), nullptr);
        const std::string path = dir + "\\track " + std::to_string(i) + ".mp3";
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        SetFilePointer(h, 3000000 + i, nullptr, FILE_BEGIN);
        SetEndOfFile(h);
        CloseHandle(h);
        state += path + "B\r\n";
        m3u += "#EXTINF:187,track " + std::to_string(i) + "\r\n" + path.substr(root.size() + 1) + "\r\n";
    }
    state += "ABAB12800000\r\n";
    Win32FileSystem files;
    files.ReplaceContent(stateFile, state);
    files.ReplaceContent(playlist, m3u);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    char temp[MAX_PATH + 1];
    GetTempPathA(MAX_PATH, temp);
    const std::string root = std::string(temp) + "tarvolin_playlist_bench";
    const std::string exe = root + "\\tarvolin.exe";  // the state file lies beside it
    const std::string playlist = root + "\\list.m3u";
    MakeFilesAndLists(root, root + "\\MP3.CFG", playlist);

    Win32FileSystem fs;
    Win32CodePage codePage;
    struct ExeBesideTheList : Win32FileSystem {
        std::string exe;
        std::string ExePath() override { return exe; }
    } stateFs;
    stateFs.exe = exe;
    MemForm state(stateFs), load(fs, &codePage);
    load.shell.openAnswer = true;
    load.shell.openFileName = playlist;

    std::vector<double> startup, m3u;
    for (int r = 0; r < rounds + 1; ++r) {  // round 0 warms the caches and is not counted
        const auto timeStartup = [&] {
            const double t0 = Now();
            state.form.LoadState();
            if (r > 0) startup.push_back(Now() - t0);
        };
        const auto timeLoad = [&] {
            const double t0 = Now();
            load.form.Button11Click();
            if (r > 0) m3u.push_back(Now() - t0);
        };
        if (r % 2 == 0) {
            timeStartup();
            timeLoad();
        } else {
            timeLoad();
            timeStartup();
        }
    }
    std::printf("entries: start-up load %d, play list load %d\n", state.Store.Count(),
                load.Store.Count());
    for (size_t i = 0; i < m3u.size(); ++i)
        std::printf("round %zu: MP3.CFG %.1f ms, M3U %.1f ms\n", i + 1, startup[i] * 1000, m3u[i] * 1000);
    std::printf("median of %d rounds: MP3.CFG %.1f ms, M3U %.1f ms, ratio %.2f\n", rounds, Median(startup) * 1000,
                Median(m3u) * 1000, Median(m3u) / Median(startup));
    return state.Store.Count() == kFiles && load.Store.Count() == kFiles ? 0 : 1;
}
