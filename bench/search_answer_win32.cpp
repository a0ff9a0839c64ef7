// How long the window goes without answering another program while "Search for
// MP3's" walks a big tree, against the same window idle, in the same run,
// alternating: this process sends WM_NULL to the window back to back (each
// send waits for its answer) and keeps the longest wait. A round: an idle
// phase of as many sends as the search took, then a search from the click to
// the list filled, or to the "list is full" box when the tree holds more MP3
// files than the list holds. This process runs on the same
// CPU as the window when pinned, so its sends slow the search down a little.
// Usage: search_answer_win32.exe [directories] [files per directory] [rounds] [tree]
//        (run from the build folder, under an X display; a tree of that many
//        directories of empty .mp3 files is made unless its folder is given)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_util.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"
#include "tracklist/store.h"
#include "ui/control_ids.h"

using bench::BesideMe;
using bench::Now;

namespace {

void MakeTree(const TempDir& dir, int dirs, int filesPerDir) {
    dir.Dir("tree");
    for (int d = 0; d < dirs; ++d) {
        const std::string sub = "tree\\d" + std::to_string(100000 + d);
        dir.Dir(sub);
        for (int f = 0; f < filesPerDir; ++f) dir.File(sub + "\\" + std::to_string(f) + ".mp3", 0);
    }
}

// The time the window takes to answer one WM_NULL, in seconds.
double AnswerTime(HWND form) {
    DWORD_PTR answer = 0;
    const double start = Now();
    SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &answer);
    return Now() - start;
}

struct Probes {
    int sends = 0;
    double longest = 0;
    void Add(double wait) {
        ++sends;
        longest = std::max(longest, wait);
    }
};

Probes Idle(HWND form, int sends) {
    Probes p;
    while (p.sends < sends) p.Add(AnswerTime(form));
    return p;
}

// Sends until the list has rows (or, when the list will be full, until its box is up); the seconds from the click.
double Search(HWND form, const std::string& folder, bool full, Probes& p) {
    HWND list = uidriver::Control(form, control_id::ListBox1);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);  // the last round's rows; the search clears its own list too
    uidriver::SetText(uidriver::Control(form, control_id::Edit1), folder);
    const double start = Now();
    uidriver::Click(uidriver::Control(form, control_id::Button1));
    while (!uidriver::FindBox(form) && (full || SendMessageA(list, LB_GETCOUNT, 0, 0) <= 0)) p.Add(AnswerTime(form));
    const double took = Now() - start;
    if (HWND box = uidriver::FindBox(form)) uidriver::PressBoxButton(box);
    uidriver::Settle(form);
    return took;
}

}  // namespace

int main(int argc, char** argv) {
    const int dirs = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int filesPerDir = argc > 2 ? std::atoi(argv[2]) : 100;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    const bool full = static_cast<long long>(dirs) * filesPerDir > MaxEntries;

    TempDir dir;
    dir.Dir("app");
    const std::string program = dir.path + "\\app\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);
    std::string tree = dir.path + "\\tree";
    if (argc > 4)
        tree = argv[4];
    else
        MakeTree(dir, dirs, filesPerDir);
    uidriver::App app(program, dir.path + "\\app");
    HWND form = app.WaitForWindow();
    if (!form) {
        std::printf("the window did not start\n");
        return 1;
    }
    uidriver::Settle(form);
    std::printf("%d directories of %d files, %d rounds\n", dirs, filesPerDir, rounds);
    int lastSends = 50;
    for (int r = 0; r < rounds; ++r) {
        const Probes idle = Idle(form, lastSends);
        Probes busy;
        const double took = Search(form, tree, full, busy);
        lastSends = std::max(busy.sends, 10);
        std::printf("idle: longest wait %6.1f ms of %d sends | search %8.1f ms: longest wait %6.1f ms of %d sends\n",
                    idle.longest * 1000, idle.sends, took * 1000, busy.longest * 1000, busy.sends);
    }
    PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit();
    return 0;
}
