#include "platform/win32/win32_filesystem.h"

#include <windows.h>

#include "platform/run_error.h"

namespace {

// Attribute bits that FindFirstFile reports beyond the classic six are not ours.
uint32_t ClassicAttributes(DWORD attributes) { return attributes & faAnyFile; }

class FindHandle {
public:
    explicit FindHandle(HANDLE h) : h_(h) {}
    ~FindHandle() {
        if (h_ != INVALID_HANDLE_VALUE) FindClose(h_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return h_; }
    bool Close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

[[noreturn]] void ThrowIo(DWORD code) { throw RunError(IoErrorText(code)); }

// Writes every byte; returns the error code of the first failure, 0 when all
// went well. A write that takes nothing counts as a full disk.
DWORD WriteAll(HANDLE h, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!::WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return GetLastError();
        if (written == 0) return ERROR_DISK_FULL;
        done += written;
    }
    return ERROR_SUCCESS;
}

// Creates a file, writes the bytes and flushes them to the disk. Returns the
// error code of the first failure, 0 when all went well; the file is closed
// in every case.
DWORD WriteFlushed(const char* path, const std::string& bytes) {
    const HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD code = WriteAll(h, bytes);
    if (code == ERROR_SUCCESS && !FlushFileBuffers(h)) code = GetLastError();
    if (!CloseHandle(h) && code == ERROR_SUCCESS) code = GetLastError();
    return code;
}

}  // namespace

std::string IoErrorText(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND: return "File not found";
        case ERROR_PATH_NOT_FOUND: return "Path not found";
        case ERROR_TOO_MANY_OPEN_FILES: return "Too many open files";
        case ERROR_ACCESS_DENIED: return "File access denied";
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL: return "Disk full";
        default: return RunText("I/O error %d", static_cast<long long>(code));
    }
}

bool Win32FileSystem::Enumerate(const std::string& pattern, uint32_t mask,
                                const std::function<void(const FoundItem&)>& visit) {
    WIN32_FIND_DATAA data;
    FindHandle find(FindFirstFileA(pattern.c_str(), &data));
    if (find.get() == INVALID_HANDLE_VALUE) return false;
    bool any = false;
    do {
        const uint32_t attributes = ClassicAttributes(data.dwFileAttributes);
        if (!PassesMask(attributes, mask)) continue;
        any = true;
        visit({data.cFileName, attributes, (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow});
    } while (FindNextFileA(find.get(), &data));
    return any;
}

std::string Win32FileSystem::ExePath() {
    char path[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, n);
}

std::string Win32FileSystem::ReadContent(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) ThrowIo(GetLastError());
    std::string content;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) ThrowIo(GetLastError());
        if (got == 0) break;
        content.append(buffer, got);
    }
    return content;
}

void Win32FileSystem::ReplaceContent(const std::string& path, const std::string& bytes) {
    // Write a new file beside the old one, then put it in the old one's place,
    // so that a failure at any point leaves the previous file whole. The new
    // file is closed before it is removed after a failure, so none is left behind.
    char temp[MAX_PATH + 1] = {};
    const size_t slash = path.rfind('\\');
    const std::string dir = slash == std::string::npos ? "\\" : path.substr(0, slash + 1);
    if (!GetTempFileNameA(dir.c_str(), "tvl", 0, temp)) ThrowIo(GetLastError());
    DWORD code = WriteFlushed(temp, bytes);
    if (code == ERROR_SUCCESS &&
        MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    if (code == ERROR_SUCCESS) code = GetLastError();
    DeleteFileA(temp);
    ThrowIo(code);
}

void Win32FileSystem::WriteContent(const std::string& path, const std::string& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) throw RunError(RunText("Cannot create file %s", path));
    if (WriteAll(file.get(), bytes) != ERROR_SUCCESS || !file.Close()) throw RunError("Stream write error");
}

std::string Win32FileSystem::CurrentDirectory() {
    char dir[MAX_PATH + 1] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    return dir;
}

void Win32FileSystem::ChangeDirectory(const std::string& path) {
    if (!SetCurrentDirectoryA(path.c_str())) ThrowIo(GetLastError());
}

std::string Win32FileSystem::DriveLetters() {
    const DWORD drives = GetLogicalDrives();
    std::string letters;
    for (int i = 0; i < 26; ++i)
        if (drives & (1u << i)) letters += static_cast<char>('a' + i);
    return letters;
}
