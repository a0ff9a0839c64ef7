// DEL, Format text and Remove duplicates on a list of 1,000,000 entries in the
// real window, each a click's handler to the repainted list, against its floor
// in the same run, each floor setting a plain no-data list box's count and
// painting it:
// - DEL of one row: a pass over the entries reading their texts;
// - Format text (spaces to underscores): the same rule applied in place to a
//   copy of every text, made beforehand;
// - Remove duplicates: every path folded to lower case put in a
//   std::unordered_set, the duplicates counted.
// Format text and Remove duplicates are taken back by Undo after each round, so
// each round starts from the same list; the floor goes first in even rounds.
// Usage: list_commands_win32.exe [rounds, default 9]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/bench_window.h"
#include "platform/text_path.h"
#include "tracklist/text.h"

using bench::Median;

namespace {

struct CommandsBench {
    bench::BenchWindow bw;
    Tform1& form = bw.form;
    HWND counted = bench::PlainListBoxLike(bw.list, 780, 420, true);

    CommandsBench() {
        for (int i = 0; i < MaxEntries; ++i) {
            // Every tenth entry names the file of the one before it, the folder's letters in lower case.
            const bool copy = i % 10 == 9;
            const std::string folder = copy ? "c:\\music\\artist " : "C:\\MUSIC\\ARTIST ";
            const int n = copy ? i - 1 : i;
            const std::string path = folder + std::to_string(n % 200) + "\\track " + std::to_string(n) + ".mp3";
            bw.Store.Add(path, path + EntryDuration(180), 180);
        }
        bw.controls.ListBox1->Show(bw.ListBox1Rows, bw.Store.Count());
    }

    template <class F>
    double FloorMs(F pass) {
        return bench::PaintedMs(counted, [&] { bench::BareSetCount(counted, pass()); });
    }

    double ReadFloor() {
        return FloorMs([&] {
            size_t bytes = 0;
            for (int i = 0; i < bw.Store.Count(); ++i) bytes += bw.Store.Text(i).size();
            return bytes > 0 ? static_cast<size_t>(bw.Store.Count()) : 0;
        });
    }

    double FormatFloor() {
        std::vector<std::string> texts(bw.Store.Texts(), bw.Store.Texts() + bw.Store.Count());
        return FloorMs([&] {
            for (std::string& text : texts) std::replace(text.begin(), text.end(), ' ', '_');
            return texts.size();
        });
    }

    double DuplicatesFloor() {
        return FloorMs([&] {
            std::unordered_set<std::string> seen;
            seen.reserve(static_cast<size_t>(bw.Store.Count()));
            size_t duplicates = 0;
            for (int i = 0; i < bw.Store.Count(); ++i) duplicates += !seen.insert(LowerCase(bw.Store.Path(i))).second;
            return static_cast<size_t>(bw.Store.Count()) - duplicates;
        });
    }

    double Shown(const ListView& view) {
        bw.controls.ListBox1->Show(bw.ListBox1Rows, view.rows ? *view.rows : bw.Store.Count());
        return 0;
    }

    // Ours and the floor alternating which goes first; ours taken back by Undo after each.
    template <class Ours, class Floor>
    void Rounds(const char* name, int rounds, Ours ours, Floor floor) {
        std::vector<double> o, f;
        for (int r = 0; r < rounds; ++r) {
            if (r % 2 == 0) f.push_back(floor());
            o.push_back(bench::PaintedMs(bw.list, ours));
            if (r % 2 == 1) f.push_back(floor());
            Shown(bw.List.Undo());
        }
        std::printf("%-20s %8.1f   floor %8.1f   ratio %.2f   (%d rounds, %d entries after)\n", name, Median(o),
                    Median(f), Median(o) / Median(f), rounds, bw.Store.Count());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    CommandsBench b;
    if (!b.bw.hwnd) return 1;
    Tform1& form = b.form;
    std::vector<double> del, delFloor;
    for (int r = 0; r < rounds; ++r) {
        b.bw.controls.ListBox1->SetItemIndex(b.bw.Store.Count() / 2);
        del.push_back(bench::PaintedMs(b.bw.list, [&] { form.Button9Click(); }));
        delFloor.push_back(b.ReadFloor());
    }
    std::printf("entries %d, times in ms (medians)\n", MaxEntries);
    std::printf("%-20s %8.1f   floor %8.1f   ratio %.2f\n", "DEL of one row:", Median(del), Median(delFloor),
                Median(del) / Median(delFloor));
    b.bw.List.SetOption(&FormatOptions::spacesToUnderscores, true);
    b.Rounds("Format text:", rounds, [&] { form.Button3Click(); }, [&] { return b.FormatFloor(); });
    // The model's call and the list shown again: the handler would end on the box that counts what went.
    b.Rounds("Remove duplicates:", rounds, [&] { b.Shown(b.bw.List.RemoveDuplicates(-1)); },
             [&] { return b.DuplicatesFloor(); });
    return 0;
}
