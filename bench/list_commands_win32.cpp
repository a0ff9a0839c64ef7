// DEL, Format text and Remove duplicates on a list of 1,000,000 entries in the
// real window, each a click's handler to the repainted list, against the floor
// of a pass over the entries (their texts read) and setting a plain no-data
// list box's count and painting it. Each command runs on the list the one
// before left. Usage: list_commands_win32.exe [rounds of DEL, default 9]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "tracklist/text.h"

using bench::Median;

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    Tform1& form = bw.form;
    HWND counted = bench::PlainListBoxLike(bw.list, 780, 420, true);
    for (int i = 0; i < MaxEntries; ++i) {
        // Every tenth entry takes the track number of the one before it, in another artist's folder.
        const std::string path = "C:\\MUSIC\\ARTIST " + std::to_string(i % 200) + "\\track " + std::to_string(i - i % 10 / 9) + ".mp3";
        form.Store.Add(path, path + EntryDuration(180), 180);
    }
    form.ListBox1->Show(form.ListBox1Rows, form.Store.Count());
    const auto floor = [&] {
        return bench::PaintedMs(counted, [&] {
            size_t bytes = 0;
            for (int i = 0; i < form.Store.Count(); ++i) bytes += form.Store.Text(i).size();
            bench::BareSetCount(counted, bytes > 0 ? static_cast<size_t>(form.Store.Count()) : 0);
        });
    };
    std::vector<double> del, delFloor;
    for (int r = 0; r < rounds; ++r) {
        form.ListBox1->SetItemIndex(form.Store.Count() / 2);
        del.push_back(bench::PaintedMs(bw.list, [&] { form.Button9Click(); }));
        delFloor.push_back(floor());
    }
    std::printf("entries %d, times in ms\n", MaxEntries);
    std::printf("DEL of one row:      %8.1f   floor %8.1f   ratio %.2f\n", Median(del), Median(delFloor),
                Median(del) / Median(delFloor));
    const double format = bench::PaintedMs(bw.list, [&] { form.Button3Click(); });
    const double formatFloor = floor();
    std::printf("Format text:         %8.1f   floor %8.1f   ratio %.2f\n", format, formatFloor, format / formatFloor);
    // The model's call and the list shown again: the handler would end on the box that counts what went.
    const double fold = bench::PaintedMs(bw.list, [&] {
        const ListView view = form.List.RemoveDuplicates(-1);
        form.ListBox1->Show(form.ListBox1Rows, view.rows ? *view.rows : form.Store.Count());
    });
    const double foldFloor = floor();
    std::printf("Remove duplicates:   %8.1f   floor %8.1f   ratio %.2f   (%d entries left)\n", fold, foldFloor,
                fold / foldFloor, form.Store.Count());
    return 0;
}
