/*
 * Gives tests real files to work on and reads files back whole. A TempDir makes its directory when
 * constructed, the helpers fill it by names relative to it, and the destructor removes the whole
 * tree. Dir, File and Write use the ANSI calls, WideDir and WideFile the wide ones; removal is
 * wide, so it reaches what either kind made. A parent folder must be made before anything inside
 * it.
 */
#pragma once
#include <windows.h>

#include <string>

// A file's whole content, read while others may still write it; empty when it cannot be opened.
inline std::string ReadWholeFile(const std::string& path) {
    std::string text;
    // The share flags must allow the access that others already have, or opening a log still being
    // written would fail.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    // A successful read of 0 bytes means the end of the file. If a read fails, the text so far is
    // returned.
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(h);
    return text;
}

// A fresh directory under the system's temporary directory, removed with
// everything in it when the test ends.
struct TempDir {
    // Has no backslash at the end; the helpers add one.
    std::string path;

    TempDir() {
        char base[MAX_PATH + 1] = {};
        // GetTempPathA ends its result with a backslash, so the name can follow directly.
        GetTempPathA(MAX_PATH, base);
        // The process id keeps programs running at once apart, the counter the directories within
        // one program: tvl812_1, then tvl812_2.
        static int counter = 0;
        path = std::string(base) + "tvl" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
        CreateDirectoryA(path.c_str(), nullptr);
    }
    ~TempDir() { RemoveTree(path); }
    // A copy would remove the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    void Dir(const std::string& relative) const { CreateDirectoryA((path + "\\" + relative).c_str(), nullptr); }

    // The attributes are set last, once the content is written and the file closed.
    void File(const std::string& relative, size_t size, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const {
        Write(relative, std::string(size, 'x'));
        SetFileAttributesA((path + "\\" + relative).c_str(), attributes);
    }

    void Write(const std::string& relative, const std::string& bytes) const {
        HANDLE h = CreateFileA((path + "\\" + relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(h);
    }

    // By the wide calls with the prefix: long paths and names outside the ANSI code page.
    std::wstring Prefixed(const std::wstring& relative) const { return L"\\\\?\\" + Wide(path) + L"\\" + relative; }
    void WideDir(const std::wstring& relative) const { CreateDirectoryW(Prefixed(relative).c_str(), nullptr); }
    void WideFile(const std::wstring& relative, size_t size) const {
        HANDLE h = CreateFileW(Prefixed(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        const std::string bytes(size, 'x');
        DWORD written = 0;
        if (size > 0) WriteFile(h, bytes.data(), static_cast<DWORD>(size), &written, nullptr);
        CloseHandle(h);
    }

    // Wide calls with the "\\?\" prefix, so that long paths and names outside
    // the ANSI code page go too.
    static void RemoveTree(const std::string& dir) { RemoveWideTree(L"\\\\?\\" + Wide(dir)); }

    // One wide character per byte is room enough; resize then cuts to the number really converted.
    // Empty input gives an empty string.
    static std::wstring Wide(const std::string& ansi) {
        std::wstring wide(ansi.size(), L'\0');
        const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), &wide[0],
                                          static_cast<int>(wide.size()));
        wide.resize(static_cast<size_t>(n));
        return wide;
    }

    // Works depth first, because RemoveDirectoryW takes only empty directories.
    static void RemoveWideTree(const std::wstring& dir) {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = data.cFileName;
                // Following these two would lead back into the same directory or up out of it.
                // continue still goes on to FindNextFileW.
                if (name == L"." || name == L"..") continue;
                const std::wstring full = dir + L"\\" + name;
                // DeleteFileW refuses read-only files.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveWideTree(full);
                else
                    DeleteFileW(full.c_str());
            } while (FindNextFileW(find, &data));
            // Comes before the removal, since an open search can keep the directory in place.
            FindClose(find);
        }
        RemoveDirectoryW(dir.c_str());
    }
};
