#pragma once
// What the Windows benchmarks share: a clock, the median of a set of rounds,
// paths beside the benchmark, the time a program takes to show its window, and
// the plain list box and bare refill they measure the window's list box against.
#include <windows.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/text_path.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"
#include "tracklist/audio/audio_file.h"
#include "ui/control_ids.h"
#include "ui/events.h"

namespace bench {

// Seconds on the performance counter.
inline double Now() {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A file in the benchmark's own directory.
inline std::string BesideMe(const std::string& name) {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return DirectoryOf(path) + name;
}

// Polls check every 2 ms, fine enough to tell programs' starts apart and coarse
// enough to leave the CPU to them, for up to ms milliseconds; the seconds from
// start until it held, -1 when it never did.
template <class Check>
double SecondsUntil(double start, DWORD ms, Check check) {
    for (;;) {
        if (check()) return Now() - start;
        if (Now() - start > ms / 1000.0) return -1;
        Sleep(2);
    }
}

// Seconds from the start of the program, with the command line's arguments, to
// its window shown and shown(window) true, looked for during ms milliseconds;
// -1 when that did not come. The window is then closed and the program's end
// waited for.
template <class Shown>
double TimeToShownWindow(const std::string& exe, const std::string& workDir, const std::string& arguments, DWORD ms,
                         Shown shown) {
    const double start = Now();
    uidriver::App app(exe, workDir, arguments);
    const double seen = SecondsUntil(start, ms, [&] {
        HWND form = app.FindWindowOfProcess();
        return form && IsWindowVisible(form) && shown(form);
    });
    if (HWND form = app.FindWindowOfProcess()) PostMessageA(form, WM_CLOSE, 0, 0);
    app.WaitForExit();
    return seen;
}

// Seconds from the start to the window shown with `rows` rows in its list box
// and nothing of it left to paint; -1 when that did not come within a minute.
inline double TimeToPaintedList(const std::string& exe, const std::string& workDir, const std::string& arguments,
                                int rows) {
    return TimeToShownWindow(exe, workDir, arguments, 60000, [rows](HWND form) {
        HWND list = uidriver::Control(form, control_id::ListBox1);
        return SendMessageA(list, LB_GETCOUNT, 0, 0) == rows && !GetUpdateRect(list, nullptr, FALSE);
    });
}

// Handles every message waiting in this thread's queue.
inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// UTF-8 text in UTF-16 and back by the platform's own conversions.
inline std::wstring PlatformWide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                        &wide[0], static_cast<int>(wide.size()))));
    return wide;
}
inline std::string PlatformUtf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, &utf8[0], size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

// The floor's reading of a file: opened by its UTF-8 path and its first 4 KB
// read (and with andTail its last 64 KB); false when it cannot be opened.
inline bool ReadHeadAndTail(const std::string& path, bool andTail) {
    HANDLE h = CreateFileW(PlatformWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char head[4096];
    DWORD got = 0;
    ReadFile(h, head, sizeof head, &got, nullptr);
    if (andTail) {  // the last 64 KB, as the end of an Ogg file is read for its length
        static char tail[64 * 1024];
        LARGE_INTEGER size = {}, at = {};
        GetFileSizeEx(h, &size);
        at.QuadPart = size.QuadPart > static_cast<LONGLONG>(sizeof tail) ? size.QuadPart - sizeof tail : 0;
        SetFilePointerEx(h, at, nullptr, FILE_BEGIN);
        ReadFile(h, tail, sizeof tail, &got, nullptr);
    }
    CloseHandle(h);
    return true;
}

inline bool ReadHead(const std::string& path) { return ReadHeadAndTail(path, false); }

// The baseline refill: every row, made wide by the platform, by LB_ADDSTRING
// in its W form between WM_SETREDRAW off and on.
// Seconds from a change of the list to the list painted again.
template <class F>
double Painted(HWND list, F change) {
    const double t0 = Now();
    change();
    UpdateWindow(list);
    return Now() - t0;
}

// The same in milliseconds.
template <class F>
double PaintedMs(HWND list, F change) {
    return Painted(list, change) * 1000;
}

// The count of a no-data list box set, and the list repainted.
inline void BareSetCount(HWND list, size_t count) {
    SendMessageW(list, LB_SETCOUNT, count, 0);
    InvalidateRect(list, nullptr, TRUE);
}

inline void BareRefill(HWND list, const std::vector<std::string>& rows) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(PlatformWide(row).c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// A plain LISTBOX, visible in a top-level window of its own at (left, top) on the
// screen, with the styles, size, font and row height of the given list box: the
// platform's own list box with nothing of ours on it. The window's list boxes are
// made with a vertical scroll bar, which a list box hides while its rows fit, taking
// WS_VSCROLL out of its style; the plain one has it whatever the list holds now
// (without it, a fill skips the scroll bar's upkeep and takes about 40 % less time).
// It holds its own texts; with noData it is a no-data list box that is only told how
// many rows there are, and draws nothing of them (its window leaves them to the owner).
inline HWND PlainListBoxLike(HWND list, int left, int top, bool noData = false) {
    RECT box;
    GetWindowRect(list, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND host = CreateWindowA("STATIC", "plain list box", WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    const DWORD drawn = LBS_NODATA | LBS_OWNERDRAWFIXED;
    const DWORD style = (static_cast<DWORD>(GetWindowLongPtrA(list, GWL_STYLE)) & ~(drawn | LBS_HASSTRINGS)) |
                        (noData ? drawn : LBS_HASSTRINGS) | WS_VSCROLL;
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(list, GWL_EXSTYLE));
    HWND plain = CreateWindowExA(exStyle, "LISTBOX", "", style, 0, 0, width, height, host, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SendMessageA(plain, WM_SETFONT, SendMessageA(list, WM_GETFONT, 0, 0), FALSE);
    SendMessageA(plain, LB_SETITEMHEIGHT, 0, SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    return plain;
}

// The bare walk of a tree: FindFirstFileW / FindNextFileW breadth first from
// the root; found(directory, name), in UTF-8, for every file whose name ends in
// "mp3" (with allAudio, for every audio file).
template <class Found>
void BareWalk(const std::string& root, Found found, bool allAudio = false) {
    std::deque<std::string> queue{root + "\\"};
    while (!queue.empty()) {
        const std::string dir = queue.front();
        queue.pop_front();
        WIN32_FIND_DATAW data;
        HANDLE h = FindFirstFileW(PlatformWide(dir + "*.*").c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) continue;
        do {
            const std::string name = PlatformUtf8(data.cFileName);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (name != "." && name != "..") queue.push_back(dir + name + "\\");
            } else if (EndsWithNoCase(name, "mp3") || (allAudio && IsAudioName(name))) {
                found(dir, name);
            }
        } while (FindNextFileW(h, &data));
        FindClose(h);
    }
}

// File f of folder d in a tree of empty MP3 files.
inline std::string EmptyFileName(const std::string& root, int folder, int file) {
    return root + "\\album" + std::to_string(folder) + "\\track " + std::to_string(file) + ".mp3";
}

// A tree of folders of perFolder empty MP3 files each under root, made unless its last file is there.
inline void MakeEmptyFiles(const std::string& root, int folders, int perFolder) {
    if (GetFileAttributesA(EmptyFileName(root, folders - 1, perFolder - 1).c_str()) != INVALID_FILE_ATTRIBUTES) return;
    CreateDirectoryA(root.c_str(), nullptr);
    for (int d = 0; d < folders; ++d) {
        CreateDirectoryA((root + "\\album" + std::to_string(d)).c_str(), nullptr);
        for (int f = 0; f < perFolder; ++f)
            CloseHandle(CreateFileA(EmptyFileName(root, d, f).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                    nullptr));
    }
}

// The files of a saved list in folders of perFolder under dir's "music", each
// written by write(its path in dir), and the entry lines naming them all.
template <class Write>
std::string SavedList(const TempDir& dir, int entries, int perFolder, Write write) {
    dir.Dir("music");
    std::string lines;
    for (int i = 0; i < entries; ++i) {
        const std::string folder = "music\\album " + std::to_string(i / perFolder);
        if (i % perFolder == 0) dir.Dir(folder);
        const std::string name = folder + "\\track " + std::to_string(i) + ".mp3";
        write(name);
        lines += dir.path + "\\" + name + "B\r\n";
    }
    return lines;
}

// Controls' events that go nowhere.
struct NoEvents : EventSink {
    void Fire(int, FormEvent, int) override {}
};

}  // namespace bench
