// The filter, rows by tags and a selection of many rows on a list of 1,000,000
// entries with real-looking tags, in the real window, each against its floor:
// - a keystroke: the filter's first slice to the painted rows (target 50 ms);
// - a whole filter pass of the model against a plain loop that tests every
//   entry's folded text (made beforehand) for the same words (target 1.3x);
// - a page of rows by tags painted against the same page of plain texts (1.3x);
// - Ctrl+A and the selection's total (target 50 ms);
// - DEL of 500,000 scattered rows against one pass compacting copies of the
//   texts and paths (1.3x); Undo of Clear and of Sort against restoring the
//   texts and paths from a copy (1.3x); the undo memory of 100 DELs of one row.
// Usage: find_select_win32.exe [entries, default 1000000] [rounds, default 5]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_window.h"
#include "tracklist/find/find_entry.h"
#include "tracklist/text.h"

using bench::Median;

namespace {

void Fill(bench::BenchWindow& bw, int entries) {
    for (int i = 0; i < entries; ++i) {
        const int artist = i % 5000, album = i % 20011;
        const std::string path = "C:\\MUSIC\\ARTIST " + std::to_string(artist) + "\\ALBUM " + std::to_string(album) +
                                 "\\" + std::to_string(i % 20) + " song " + std::to_string(i) + ".mp3";
        CachedFile record;
        record.tags.Artist = "Artist " + std::to_string(artist);
        record.tags.Title = "Song " + std::to_string(i) + " of the day";
        record.tags.Album = "Album " + std::to_string(album);
        record.tags.Genre = i % 3 ? "Rock" : "Jazz";
        record.tags.Year = std::to_string(1960 + i % 60);
        record.tags.Track = std::to_string(i % 20);
        bw.Cache.Put(path, record);
        const uint64_t seconds = 60 + static_cast<uint64_t>(i % 540);
        bw.Store.Add(path, path + EntryDuration(seconds), seconds);
    }
    bw.controls.ListBox1->Show(bw.ListBox1Rows, bw.Store.Count());
}

std::vector<std::string> Words(const std::string& query) {
    std::istringstream in(query);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The floor of a filter pass: each entry's folded text tested for every word.
size_t PlainPass(const std::vector<std::string>& folded, const std::vector<std::string>& words) {
    size_t found = 0;
    for (const std::string& text : folded) {
        bool all = true;
        for (const std::string& w : words) all = all && text.find(w) != std::string::npos;
        found += all;
    }
    return found;
}

void Filters(bench::BenchWindow& bw, int rounds) {
    Tform1& form = bw.form;
    std::vector<std::string> folded;
    folded.reserve(static_cast<size_t>(bw.Store.Count()));
    for (int i = 0; i < bw.Store.Count(); ++i)
        folded.push_back(FoldFindEntry(bw.Store.Text(i), bw.Store.Path(i), *bw.Cache.TagsOf(bw.Store.Path(i)),
                                       bw.Store.Seconds(i)).text);
    const auto type = [&](const std::string& q) {
        bw.controls.FilterEdit->SetText(q);
        form.FilterEditChange();
    };
    const double firstFold = bench::PaintedMs(bw.list, [&] {
        type("song");
        while (bw.List.Filtering()) bw.List.ContinueFilter();
    });
    std::printf("the first query after a change, folding every entry: %.1f ms\n", firstFold);
    for (const std::string q : {"artist 17", "song 42 album 1", "jazz 1999", "zzz"}) {
        std::vector<double> answer, pass, floor;
        size_t matches = 0;
        for (int r = 0; r < rounds; ++r) {
            type("");
            answer.push_back(bench::PaintedMs(bw.list, [&] { type(q); }));
            type("");
            pass.push_back(bench::PaintedMs(bw.list, [&] {
                bw.List.Filter(q, -1);
                while (bw.List.Filtering()) bw.List.ContinueFilter();
            }));
            const double t0 = bench::Now();
            matches = PlainPass(folded, Words(q));
            floor.push_back((bench::Now() - t0) * 1000);
        }
        std::printf("\"%s\": %zu matches; keystroke to painted rows %.1f ms; whole pass %.1f ms, floor %.1f ms, "
                    "ratio %.2f\n",
                    q.c_str(), matches, Median(answer), Median(pass), Median(floor), Median(pass) / Median(floor));
    }
    type("");
}

void RowsByTags(bench::BenchWindow& bw, int rounds) {
    const auto page = [&] { return bench::PaintedMs(bw.list, [&] { InvalidateRect(bw.list, nullptr, TRUE); }); };
    std::vector<double> plain, tags;
    for (int r = 0; r < rounds; ++r) {
        bw.List.ShowRowsBy(false, "[%artist% - ]%title%");
        plain.push_back(page());
        bw.List.ShowRowsBy(true, "[%track%. ][%artist% - ]%title% (%album%, %year%)");
        tags.push_back(page());
    }
    bw.List.ShowRowsBy(false, "[%artist% - ]%title%");
    std::printf("a page painted: by tags %.2f ms, plain texts %.2f ms, ratio %.2f\n", Median(tags), Median(plain),
                Median(tags) / Median(plain));
}

void Selections(bench::BenchWindow& bw, int rounds) {
    Tform1& form = bw.form;
    std::vector<double> all;
    for (int r = 0; r < rounds; ++r) {
        bw.controls.ListBox1->SetItemIndex(0);
        all.push_back(bench::PaintedMs(bw.list, [&] {
            SendMessageW(bw.list, LB_SETSEL, TRUE, -1);
            form.ListBox1Click();
        }));
    }
    std::printf("Ctrl+A and \"%s\": %.1f ms\n", bw.controls.SelectionNote->Text().c_str(), Median(all));

    const int count = bw.Store.Count();
    std::vector<std::string> texts(bw.Store.Texts(), bw.Store.Texts() + count), paths;
    for (int i = 0; i < count; ++i) paths.push_back(bw.Store.Path(i));
    bw.controls.ListBox1->SetItemIndex(-1);
    SendMessageW(bw.list, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < count; i += 2) SendMessageW(bw.list, LB_SETSEL, TRUE, i);
    SendMessageW(bw.list, WM_SETREDRAW, TRUE, 0);
    const double del = bench::PaintedMs(bw.list, [&] { form.Button9Click(); });
    std::vector<std::string> t = texts, p = paths;
    const double t0 = bench::Now();
    size_t to = 0;
    for (size_t from = 1; from < t.size(); from += 2, ++to) {
        t[to] = std::move(t[from]);
        p[to] = std::move(p[from]);
    }
    t.resize(to);
    p.resize(to);
    bench::BareSetCount(bw.plain, to);
    UpdateWindow(bw.plain);
    const double compact = (bench::Now() - t0) * 1000;
    // The same pass keeping the removed texts and paths in an array of their own, as Undo needs them.
    t = texts;
    p = paths;
    const double k0 = bench::Now();
    std::vector<std::pair<std::string, std::string>> kept;
    kept.reserve(t.size() / 2 + 1);
    to = 0;
    for (size_t from = 0; from < t.size(); ++from) {
        if (from % 2 == 0) {
            kept.emplace_back(std::move(t[from]), std::move(p[from]));
        } else {
            t[to] = std::move(t[from]);
            p[to++] = std::move(p[from]);
        }
    }
    t.resize(to);
    p.resize(to);
    bench::BareSetCount(bw.plain, to);
    UpdateWindow(bw.plain);
    const double compactKeeping = (bench::Now() - k0) * 1000;
    std::printf("DEL of %d scattered rows: %.1f ms, floor %.1f ms, ratio %.2f; keeping the removed %.1f ms, ratio %.2f "
                "(%d left)\n",
                (count + 1) / 2, del, compact, del / compact, compactKeeping, del / compactKeeping, bw.Store.Count());
    form.UndoKey();

    const auto restored = [&] {
        std::vector<std::string> a, b;
        const double s = bench::Now();
        a = texts;
        b = paths;
        bench::BareSetCount(bw.plain, std::min(a.size(), b.size()));
        UpdateWindow(bw.plain);
        return (bench::Now() - s) * 1000;
    };
    bw.List.Clear();  // the model's Clear: the window's asks first
    const double undoClear = bench::PaintedMs(bw.list, [&] { form.UndoKey(); });
    const double floorClear = restored();
    std::printf("Undo of Clear: %.1f ms, floor %.1f ms, ratio %.2f (%d entries)\n", undoClear, floorClear,
                undoClear / floorClear, bw.Store.Count());
    form.Button2Click();
    const double undoSort = bench::PaintedMs(bw.list, [&] { form.UndoKey(); });
    const double floorSort = restored();
    std::printf("Undo of Sort: %.1f ms, floor %.1f ms, ratio %.2f\n", undoSort, floorSort, undoSort / floorSort);

    form.Button9Click();  // a new step drops those taken back
    const size_t before = bw.List.History().Bytes();
    for (int i = 0; i < 100; ++i) {
        bw.controls.ListBox1->SetItemIndex(i * 997 % bw.Store.Count());
        form.Button9Click();
    }
    std::printf("100 DELs of one row kept for Undo: %zu bytes\n", bw.List.History().Bytes() - before);
}

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : MaxEntries;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::BenchWindow bw;
    if (!bw.hwnd) return 1;
    Fill(bw, entries);
    std::printf("entries %d, times in ms, medians of %d rounds\n", bw.Store.Count(), rounds);
    Filters(bw, rounds);
    RowsByTags(bw, rounds);
    Selections(bw, rounds);
    return 0;
}
