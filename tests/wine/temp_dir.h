#pragma once
#include <windows.h>

#include <string>

// A file's whole content, read while others may still write it; empty when it cannot be opened.
inline std::string ReadWholeFile(const std::string& path) {
    std::string text;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(h);
    return text;
}

// A fresh directory under the system's temporary directory, removed with
// everything in it when the test ends.
struct TempDir {
    std::string path;

    TempDir() {
        char base[MAX_PATH + 1] = {};
        GetTempPathA(MAX_PATH, base);
        static int counter = 0;
        path = std::string(base) + "tvl" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
        CreateDirectoryA(path.c_str(), nullptr);
    }
    ~TempDir() { RemoveTree(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    void Dir(const std::string& relative) const { CreateDirectoryA((path + "\\" + relative).c_str(), nullptr); }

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

    static void RemoveTree(const std::string& dir) {
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = data.cFileName;
                if (name == "." || name == "..") continue;
                const std::string full = dir + "\\" + name;
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(full);
                else
                    DeleteFileA(full.c_str());
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        RemoveDirectoryA(dir.c_str());
    }
};
