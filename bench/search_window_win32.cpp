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
// With "audio", the files are copies under their own names of twelve small real
// encodes (1 s tones: FLAC, FLAC in Ogg, Ogg Vorbis, Opus, AAC and ALAC in M4A,
// WAV, AIFF, WMA, MP2, ADTS AAC, MP3), made by sox and ffmpeg on the Unix side of
// Wine; the program searches with "All audio" on, and the floor opens each file
// and reads its first 4 KB, and its last 64 KB for Ogg.
// Usage: search_window_win32.exe [rounds] [exact|audio]   (from the build folder)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "bench/bench_window.h"
#include "tests/support/mp3_builders.h"
#include "tests/wine/temp_dir.h"
#include "tests/wine/unix_link.h"

using bench::BesideMe;
using bench::Median;
using bench::Now;

namespace {

constexpr int kFiles = 10001;

enum class Mode { Estimates, Exact, Audio };

// The encodes the "audio" tree copies: each name's extension, then how ffmpeg makes it.
const char* const kEncodes[][2] = {
    {"flac", "-c:a flac"},         {"oga", "-c:a flac"},          {"ogg", "-c:a libvorbis"},
    {"opus", "-c:a libopus"},      {"m4a", "-c:a aac"},           {"wav", "-c:a pcm_s16le"},
    {"aiff", "-c:a pcm_s16be"},    {"wma", "-c:a wmav2"},         {"mp2", "-c:a mp2"},
    {"aac", "-c:a aac -f adts"},   {"mp3", "-c:a libmp3lame"},    {"m4b", "-c:a alac"},
};

bool MakeEncodes(const TempDir& dir) {
    dir.Dir("seeds");
    std::string commands = "sox -n -r 22050 -c 1 tone.wav synth 1 sine 440\n";
    for (const auto& [extension, options] : kEncodes)
        commands += std::string("ffmpeg -v error -y -i tone.wav ") + options + " -metadata title=Tone seed." +
                    extension + "\n";
    return RunUnixScript(dir.path + "\\seeds\\make.sh", commands, 120000);
}

bool MakeTree(const TempDir& dir, Mode mode) {
    if (mode == Mode::Audio && !MakeEncodes(dir)) return false;
    dir.Dir("tree");
    for (int d = 0, files = 0; d <= 100; ++d) {
        const std::string folder = d == 0 ? "tree" : "tree\\album " + std::to_string(d);
        if (d > 0) dir.Dir(folder);
        for (int f = 0; f < (d == 0 ? 101 : 99); ++f, ++files) {
            const std::string name = folder + "\\track " + std::to_string(files);
            if (mode == Mode::Audio) {
                const char* extension = kEncodes[files % std::size(kEncodes)][0];
                const std::string seed = dir.path + "\\seeds\\seed." + extension;
                if (!CopyFileA(seed.c_str(), (dir.path + "\\" + name + "." + extension).c_str(), FALSE)) return false;
            } else if (mode == Mode::Exact) {
                dir.Write(name + ".mp3", mp3bytes::InfoFile(20 + files % 20));
            } else {
                dir.File(name + ".mp3", 16000 + files);
            }
        }
    }
    return true;
}

bool IsOggName(const std::string& name) {
    return EndsWithNoCase(name, ".ogg") || EndsWithNoCase(name, ".oga") || EndsWithNoCase(name, ".opus");
}

// The floor: the bare walk keeping a row per file, then the plain list box filled and repainted.
double Floor(const std::string& root, HWND plain, Mode mode, int& rows) {
    const double start = Now();
    std::vector<std::string> found;
    bench::BareWalk(
        root,
        [&](const std::string& dir, const std::string& name) {
            if (mode != Mode::Estimates) bench::ReadHeadAndTail(dir + name, IsOggName(name));
            found.push_back(dir + name + " [00:01]");
        },
        mode == Mode::Audio);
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
    const std::string modeName = argc > 2 ? argv[2] : "";
    const Mode mode = modeName == "exact" ? Mode::Exact : modeName == "audio" ? Mode::Audio : Mode::Estimates;
    bench::BenchWindow window;
    if (!window.hwnd) return 1;
    TempDir dir;
    if (!MakeTree(dir, mode)) {
        std::printf("the files could not be made: sox and ffmpeg must be installed (bash scripts/setup.sh)\n");
        return 1;
    }
    dir.Dir("app");
    const std::string program = dir.path + "\\app\\tarvolin.exe";
    CopyFileA(BesideMe("tarvolin.exe").c_str(), program.c_str(), FALSE);
    uidriver::App app(program, dir.path + "\\app");
    HWND form = app.WaitForWindow();
    if (!form) return 1;
    uidriver::SetText(uidriver::Control(form, control_id::Edit1), dir.path + "\\tree");
    const int option = mode == Mode::Audio ? control_id::AllAudioBox : control_id::ExactTimesBox;
    if (mode != Mode::Estimates) SendMessageA(uidriver::Control(form, option), BM_CLICK, 0, 0);
    if (uidriver::Checked(uidriver::Control(form, option)) != (mode != Mode::Estimates)) return 1;

    std::vector<double> floors, searches;
    int rows = 0;
    const char* const modeTexts[] = {"MP3 files", "MP3 files, Exact times (floor: the walk opening and reading 4 KB of each file)",
                                     "audio files of 12 formats, All audio (floor: the walk opening and reading 4 KB "
                                     "of each file, and 64 KB at the end of Ogg files)"};
    std::printf("%d %s in 101 directories, %d rounds after one not counted, times in ms\n", kFiles,
                modeTexts[static_cast<int>(mode)], rounds);
    std::printf("round   floor  search  ratio\n");
    for (int r = 0; r <= rounds; ++r) {
        double f = 0, s = 0;
        if (r % 2 == 0) f = Floor(dir.path + "\\tree", window.plain, mode, rows);
        s = Search(form);
        if (r % 2 == 1) f = Floor(dir.path + "\\tree", window.plain, mode, rows);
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
