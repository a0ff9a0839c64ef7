// Times the directory search over a tree of 10,001 MP3 files in 101 directories
// against a bare FindFirstFileA breadth-first walk of the same tree, in the same
// run, alternating the two. Usage: search_win32.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/win32/win32_filesystem.h"
#include "tests/support/mem_form.h"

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
    std::deque<std::string> queue{root + "\\"};
    int mp3 = 0;
    while (!queue.empty()) {
        const std::string dir = queue.front();
        queue.pop_front();
        WIN32_FIND_DATAA data;
        HANDLE h = FindFirstFileA((dir + "*.*").c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) continue;
        do {
            const std::string name = data.cFileName;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (name != "." && name != "..") queue.push_back(dir + name + "\\");
            } else if (name.size() >= 3 && _stricmp(name.c_str() + name.size() - 3, "mp3") == 0) {
                ++mp3;
            }
        } while (FindNextFileA(h, &data));
        FindClose(h);
    }
    return mp3;
}

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b, LARGE_INTEGER f) {
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    char temp[MAX_PATH + 1];
    GetTempPathA(MAX_PATH, temp);
    const std::string root = std::string(temp) + "tarvolin_search_bench";
    MakeTree(root);

    Win32FileSystem fs;
    MemForm m;
    m.form.Files = &fs;
    m.Edit1.SetText(root);
    LARGE_INTEGER freq, t0, t1, t2;
    QueryPerformanceFrequency(&freq);
    std::vector<double> bare, search;
    int found = 0;
    for (int r = 0; r < rounds + 1; ++r) {  // round 0 warms the caches and is not counted
        QueryPerformanceCounter(&t0);
        found = BareWalk(root);
        QueryPerformanceCounter(&t1);
        m.form.Button1Click();
        QueryPerformanceCounter(&t2);
        if (r == 0) continue;
        bare.push_back(Seconds(t0, t1, freq));
        search.push_back(Seconds(t1, t2, freq));
    }
    std::printf("files: bare walk %d, search %d; directories searched %s\n", found, m.form.EntryCount,
                m.Label4.Text().c_str());
    std::printf("median of %d rounds: bare walk %.1f ms, SearchMp3Files %.1f ms, ratio %.2f\n", rounds,
                Median(bare) * 1000, Median(search) * 1000, Median(search) / Median(bare));
    return found == m.form.EntryCount ? 0 : 1;
}
