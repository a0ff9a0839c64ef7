// Times "Search for MP3's" in tarvolin.exe end to end, from BM_CLICK on the
// button to ListBox1 holding every file found with nothing of it left to
// paint, against the platform's floor for the same work, in the same run,
// alternating which goes first: in this process, the bare walk of the tree
// (bench::BareWalk) keeping the MP3 files' rows,
// then a plain LISTBOX of ListBox1's styles, size and font filled with them
// (LB_ADDSTRING between WM_SETREDRAW off and on) and repainted.
// The tree: 10,001 MP3 files in 101 directories (the start directory with 101
// files, 100 sub-directories with 99 each).
// With "exact", the files are small MP3 files (4 to 8 KB: an Info header and
// 20 to 39 frames), the program searches with "Exact times" on, and the floor
// also opens each file and reads its first 4 KB.
// Usage: search_window_win32.exe [rounds] [exact]   (from the build folder)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/bench_window.h"
#include "tests/support/mp3_builders.h"
#include "tests/wine/temp_dir.h"

using bench::BesideMe;
using bench::Median;
using bench::Now;

namespace {

constexpr int kFiles = 10001;

void MakeTree(const TempDir& dir, bool exact) {
    dir.Dir("tree");
    for (int d = 0, files = 0; d <= 100; ++d) {
        const std::string folder = d == 0 ? "tree" : "tree\\album " + std::to_string(d);
        if (d > 0) dir.Dir(folder);
        for (int f = 0; f < (d == 0 ? 101 : 99); ++f, ++files) {
            const std::string name = folder + "\\track " + std::to_string(files) + ".mp3";
            if (exact)
                dir.Write(name, mp3bytes::InfoFile(20 + files % 20));
            else
                dir.File(name, 16000 + files);
        }
    }
}

// The floor: the bare walk keeping a row per MP3 file, then the plain list box filled and repainted.
double Floor(const std::string& root, HWND plain, bool exact, int& rows) {
    const double start = Now();
    std::vector<std::string> found;
    bench::BareWalk(root, [&](const std::string& dir, const std::string& name) {
        if (exact) bench::ReadHead(dir + name);
        found.push_back(dir + name + " [00:01]");
    });
    bench::BareRefill(plain, found);
    UpdateWindow(plain);
    rows = static_cast<int>(found.size());
    return Now() - start;
}

// The program's search, from the click to every row in ListBox1 painted; -1 when that took over a minute.
double Search(HWND form) {
    HWND list = uidriver::Control(form, control_id::ListBox1);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);  // so that the last round's rows are not taken for this one's
    uidriver::Settle(form);
    const double start = Now();
    PostMessageA(uidriver::Control(form, control_id::Button1), BM_CLICK, 0, 0);
    while (SendMessageA(list, LB_GETCOUNT, 0, 0) != kFiles || GetUpdateRect(list, nullptr, FALSE)) {
        if (Now() - start > 60) return -1;
        Sleep(1);
    }
    return Now() - start;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const bool exact = argc > 2 && std::string(argv[2]) == "exact";
    bench::BenchWindow window;
    if (!window.hwnd) return 1;
    TempDir dir;
    MakeTree(dir, exact);
    dir.Dir("app");
    const std::string program = dir.path + "\\app\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);
    uidriver::App app(program, dir.path + "\\app");
    HWND form = app.WaitForWindow();
    if (!form) return 1;
    uidriver::SetText(uidriver::Control(form, control_id::Edit1), dir.path + "\\tree");
    if (exact) SendMessageA(uidriver::Control(form, control_id::CheckBox11), BM_CLICK, 0, 0);
    if (uidriver::Checked(uidriver::Control(form, control_id::CheckBox11)) != exact) return 1;

    std::vector<double> floors, searches;
    int rows = 0;
    std::printf("%d MP3 files in 101 directories%s, %d rounds after one not counted, times in ms\n", kFiles,
                exact ? ", Exact times (floor: the walk opening and reading 4 KB of each file)" : "", rounds);
    std::printf("round   floor  search  ratio\n");
    for (int r = 0; r <= rounds; ++r) {
        double f = 0, s = 0;
        if (r % 2 == 0) f = Floor(dir.path + "\\tree", window.plain, exact, rows);
        s = Search(form);
        if (r % 2 == 1) f = Floor(dir.path + "\\tree", window.plain, exact, rows);
        bench::Pump();
        if (s < 0) return 1;
        if (r == 0) continue;  // warms the caches
        floors.push_back(f);
        searches.push_back(s);
        std::printf("%5d %7.1f %7.1f %6.2f\n", r, f * 1000, s * 1000, s / f);
    }
    const double f = Median(floors), s = Median(searches);
    std::printf("median %6.1f %7.1f %6.2f\n", f * 1000, s * 1000, s / f);
    std::printf("rows: floor %d, ListBox1 %d; the list's summary %s\n", rows,
                static_cast<int>(SendMessageA(uidriver::Control(form, control_id::ListBox1), LB_GETCOUNT, 0, 0)),
                uidriver::Text(uidriver::Control(form, control_id::Label1)).c_str());
    PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit();
    return rows == kFiles ? 0 : 1;
}
