// Clear, Save to TXT, Save to M3U, Load M3U and Exit's writing of MP3.CFG and
// Tarvolin.cache on a list of 1,000,000 entries in the real window, each
// against its floor in the same run, the two alternating which goes first:
// - Clear (the model's call, as its handler ends on a question for a long list,
//   then the list shown) against a pass reading every text and setting a plain
//   no-data list box's count to 0 and painting it;
// - the files written against writing the same bytes by CreateFileW, WriteFile
//   and CloseHandle; Load M3U against reading the same bytes by ReadFile.
// Save to M3U and Load M3U look up every file; their second floor adds one
// GetFileAttributesExW per path. Exit replaces its files safely, each flushed
// to the disk before it takes the old one's place; its second floor flushes
// the bytes it writes too (FlushFileBuffers). The entries are 1,000 folders of
// 1,000 empty files under the temporary folder, made on the first run and
// kept. The files Exit writes beside the benchmark are removed at the end.
// Usage: list_files_win32.exe [rounds, default 3] [commands, default txt,m3u,exit]
//   commands: txt (Save to TXT), m3u (Save to M3U, Clear, Load M3U), exit (Exit's files)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "platform/text_path.h"
#include "tracklist/text.h"

using bench::Median;
using bench::Now;

namespace {

constexpr int kFolders = 1000, kPerFolder = 1000;

// Bytes written by the plain calls, flushed to the disk when asked; seconds taken.
double PlainWrite(const std::string& path, const std::string& bytes, bool flushed = false) {
    const double t0 = Now();
    HANDLE h = CreateFileW(bench::PlatformWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (flushed) FlushFileBuffers(h);
    CloseHandle(h);
    return Now() - t0;
}

// A file read whole by the plain calls, 64 KB at a time.
std::string PlainRead(const std::string& path) {
    std::string bytes;
    HANDLE h = CreateFileW(bench::PlatformWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    static char buffer[65536];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(h);
    return bytes;
}

// Seconds for one GetFileAttributesExW on each path.
double LookUps(const std::vector<std::wstring>& paths) {
    const double t0 = Now();
    WIN32_FILE_ATTRIBUTE_DATA data;
    for (const std::wstring& path : paths) GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return Now() - t0;
}

struct Figures {
    std::vector<double> ours, floor, second;  // second: the floor with the look-ups, or flushed
    void Print(const char* name, size_t bytes) const {
        if (ours.empty()) return;
        const double o = Median(ours) * 1000, f = Median(floor) * 1000;
        std::printf("%-24s %10.1f %10.1f %7.2f", name, o, f, o / f);
        if (!second.empty()) {
            const double l = Median(second) * 1000;
            std::printf(" %12.1f %7.2f", l, o / l);
        }
        std::printf("   %zu bytes\n", bytes);
    }
};

struct FilesBench {
    bench::BenchWindow bw;
    HWND counted = bench::PlainListBoxLike(bw.list, 780, 420, true);
    std::string root, txt, m3u;
    std::vector<std::wstring> widePaths;
    Figures clear, text, playlist, load, state, cache;

    FilesBench() {
        char temp[MAX_PATH + 1];
        GetTempPathA(MAX_PATH, temp);
        root = std::string(temp) + "tarvolin_list_files_bench";
        bench::MakeEmptyFiles(root, kFolders, kPerFolder);
        txt = root + "\\list.txt";
        m3u = root + "\\list.m3u";
        for (int d = 0; d < kFolders; ++d) {
            for (int f = 0; f < kPerFolder; ++f) {
                const std::string path = bench::EmptyFileName(root, d, f);
                bw.Store.Add(path, path + EntryDuration(0), 0);
                bw.Cache.Put(LowerCase(path), {0, 0, true, 180.0, {}, true, 20000});
                widePaths.push_back(bench::PlatformWide(path));
            }
        }
        Show();
    }

    void Show() { bw.controls.ListBox1->Show(bw.ListBox1Rows, bw.Store.Count()); }
    void Show(const ListView& view) { bw.controls.ListBox1->Show(bw.ListBox1Rows, view.rows ? *view.rows : bw.Store.Count()); }

    template <class Ours, class Floor>
    void Alternate(bool floorFirst, Figures& figures, Ours ours, Floor floor) {
        if (floorFirst) figures.floor.push_back(floor());
        figures.ours.push_back(ours());
        if (!floorFirst) figures.floor.push_back(floor());
    }

    double ClearFloor() {
        return bench::Painted(counted, [&] {
            size_t bytes = 0;
            for (int i = 0; i < bw.Store.Count(); ++i) bytes += bw.Store.Text(i).size();
            bench::BareSetCount(counted, bytes > 0 ? 0 : 1);
        });
    }

    void Round(bool floorFirst, const std::string& commands) {
        if (commands.find("txt") != std::string::npos)
            Alternate(floorFirst, text, [&] { return Timed([&] { bw.List.SaveText(txt); }); },
                      [&] { return PlainWrite(root + "\\floor.txt", PlainRead(txt)); });
        if (commands.find("exit") != std::string::npos) SaveState(floorFirst);
        if (commands.find("m3u") != std::string::npos) Playlist(floorFirst);
    }

    // Save to M3U, then Clear, then Load M3U into the cleared list.
    void Playlist(bool floorFirst) {
        const PlaylistChoices choices = bw.List.PlaylistChoicesOffered();
        Alternate(floorFirst, playlist, [&] { return Timed([&] { bw.List.SavePlaylist(m3u, choices); }); },
                  [&] { return PlainWrite(root + "\\floor.m3u", PlainRead(m3u)); });
        playlist.second.push_back(playlist.floor.back() + LookUps(widePaths));
        Alternate(floorFirst, clear, [&] { return bench::Painted(bw.list, [&] { Show(bw.List.Clear()); }); },
                  [&] { return ClearFloor(); });
        Alternate(floorFirst, load, [&] { return bench::Painted(bw.list, [&] { Show(bw.List.LoadPlaylist(m3u)); }); },
                  [&] { return Timed([&] { PlainRead(m3u); }); });
        load.second.push_back(load.floor.back() + LookUps(widePaths));
    }

    // Exit's writes: MP3.CFG with Tarvolin.ini and the cache, then the cache alone.
    void SaveState(bool floorFirst) {
        const std::string cfg = bench::BesideMe("MP3.CFG"), cacheFile = bench::BesideMe("Tarvolin.cache");
        Win32Profile profile;
        const auto stateFloor = [&](bool flushed) {
            return PlainWrite(root + "\\floor.cfg", PlainRead(cfg), flushed) +
                   PlainWrite(root + "\\floor.cache", PlainRead(cacheFile), flushed);
        };
        Alternate(floorFirst, state, [&] { return Timed([&] { bw.listFiles.Save(profile, root, {0, 0}); }); },
                  [&] { return stateFloor(false); });
        state.second.push_back(stateFloor(true));
        Alternate(floorFirst, cache, [&] { return Timed([&] { bw.listFiles.WriteCache(); }); },
                  [&] { return PlainWrite(root + "\\floor.cache", PlainRead(cacheFile)); });
        cache.second.push_back(PlainWrite(root + "\\floor.cache", PlainRead(cacheFile), true));
    }

    template <class F>
    static double Timed(F work) {
        const double t0 = Now();
        work();
        return Now() - t0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string commands = argc > 2 ? argv[2] : "txt,m3u,exit";
    FilesBench b;
    if (!b.bw.hwnd) return 1;
    for (int r = 0; r < rounds; ++r) b.Round(r % 2 == 1, commands);
    std::printf("%d entries, %d rounds, times in ms (medians)\n", b.bw.Store.Count(), rounds);
    std::printf("%-24s %10s %10s %7s %12s %7s\n", "command", "ours", "floor", "ratio", "2nd floor", "ratio");
    std::printf("(2nd floor: with a look-up of each file for the play lists, flushed for Exit)\n");
    b.clear.Print("Clear", 0);
    b.text.Print("Save to TXT", PlainRead(b.txt).size());
    b.playlist.Print("Save to M3U", PlainRead(b.m3u).size());
    b.load.Print("Load M3U", PlainRead(b.m3u).size());
    b.state.Print("Exit: MP3.CFG + cache", PlainRead(bench::BesideMe("MP3.CFG")).size() + PlainRead(bench::BesideMe("Tarvolin.cache")).size());
    b.cache.Print("Exit: the cache alone", PlainRead(bench::BesideMe("Tarvolin.cache")).size());
    // Exit wrote them beside this program, where the program built with it would start with them.
    for (const char* name : {"MP3.CFG", "Tarvolin.cache", "Tarvolin.ini"}) DeleteFileA(bench::BesideMe(name).c_str());
    return 0;
}
