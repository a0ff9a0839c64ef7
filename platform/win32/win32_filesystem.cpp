/*
 * Carries file and folder requests to the wide Win32 calls: paths go in as UTF-16, and names and
 * texts come back in UTF-8. Searches, look-ups and opening a source report failure by their
 * result, while reading or writing a whole file and changing directory throw RunError. OpenSource
 * hands its open handle to a FileSource, which keeps it and the file's first bytes between reads.
 * Relative paths follow the process's current directory, so ChangeDirectory alters what later
 * calls reach.
 */
#include "platform/win32/win32_filesystem.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/run_error.h"
#include "platform/win32/file_io.h"
#include "platform/win32/file_replace.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/wide_text.h"

namespace {

// Attribute bits that FindFirstFile reports beyond the classic six are not ours.
uint32_t ClassicAttributes(DWORD attributes) { return attributes & faAnyFile; }

// The cast comes before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5
// give 4294967301.
uint64_t SizeOf(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

[[noreturn]] void ThrowIo(DWORD code) { throw RunError(IoErrorText(code)); }

// An item as the core sees it, by its real name in UTF-8.
FoundItem ItemOf(const WIN32_FIND_DATAW& data) {
    FoundItem item;
    item.Attributes = ClassicAttributes(data.dwFileAttributes);
    item.Size = SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
    item.LastWrite = SizeOf(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    if (Utf8Name(data.cFileName, item.Name)) return item;
    item.NoUtf8Form = true;
    // Utf8Name left the name empty; this one has U+FFFD in places, so it can be shown but does not
    // lead back to the file.
    item.Name = Utf8(data.cFileName);
    return item;
}

// A file open for reading. Its first 4 KB are read whole at the first read that
// falls within them: a reader of its start (tags, a first frame and the header
// after it) then costs the system one read. Any other read is one positioned
// ReadFile, which leaves the file pointer of no concern.
class FileSource : public ByteSource {
public:
    FileSource(HANDLE file, uint64_t size) : file_(file), size_(size) {}
    uint64_t Size() const override { return size_; }
    size_t ReadAt(uint64_t offset, void* out, size_t n) override {
        // Compared by subtraction so that offset + n cannot overflow: at offset 4000, 96 bytes
        // still come from the head, 97 go to the file.
        if (offset > kHeadSize || n > kHeadSize - offset) return ReadFileAt(offset, out, n);
        if (!headRead_) {
            // The vector starts at 4096 bytes and shrinks to what was read: with a 1000-byte file,
            // 200 bytes asked at offset 900 give 100.
            head_.resize(ReadFileAt(0, head_.data(), head_.size()));
            headRead_ = true;
        }
        if (offset >= head_.size()) return 0;
        const size_t count = std::min<size_t>(n, head_.size() - static_cast<size_t>(offset));
        std::memcpy(out, head_.data() + offset, count);
        return count;
    }

private:
    static constexpr size_t kHeadSize = 4096;

    // Moves the file pointer and reads: under Wine a read at an offset given
    // in an OVERLAPPED costs about 3.5 us more than the two calls.
    size_t ReadFileAt(uint64_t offset, void* out, size_t n) {
        // The pointer belongs to the handle and is set anew for each call, so reads may come in
        // any order but not from two threads at once.
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(offset);
        if (!SetFilePointerEx(file_.get(), at, nullptr, FILE_BEGIN)) return 0;
        size_t done = 0;
        while (done < n) {
            // ReadFile counts in 32 bits, so a larger request goes in parts of at most 256 MB: 600
            // MB is asked as 256, 256 and 88.
            const DWORD ask = static_cast<DWORD>(std::min<size_t>(n - done, 0x10000000u));
            DWORD got = 0;
            // No bytes means the file's end; an error stops the loop the same way, and the caller
            // sees only a short count.
            if (!::ReadFile(file_.get(), static_cast<char*>(out) + done, ask, &got, nullptr) || got == 0) break;
            done += got;
        }
        return done;
    }

    FileHandle file_;
    uint64_t size_;
    std::vector<char> head_ = std::vector<char>(kHeadSize);
    bool headRead_ = false;
};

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
    WIN32_FIND_DATAW data;
    FindHandle find(FindFirstFileW(WidePath(pattern).c_str(), &data));
    if (find.get() == INVALID_HANDLE_VALUE) return false;
    bool any = false;
    do {
        // In a do-while, continue goes to the condition, so the next item is still fetched.
        if (!PassesMask(ClassicAttributes(data.dwFileAttributes), mask)) continue;
        any = true;
        visit(ItemOf(data));
    } while (FindNextFileW(find.get(), &data));
    return any;
}

bool Win32FileSystem::Lookup(const std::string& path, FoundItem& item) {
    // Called once for each line of a saved list: the name is found in place, not copied out twice.
    const std::string_view passed = std::string_view(path).substr(0, path.find('\0'));
    // Without a separator find_last_of gives npos, and npos + 1 is 0: the whole path is the name.
    // A path ending in a backslash has an empty name and fails.
    const std::string_view name = passed.substr(passed.find_last_of("\\/") + 1);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (name.empty() || !GetFileAttributesExW(DirectPath(path).c_str(), GetFileExInfoStandard, &data)) return false;
    // The name as the caller spelt it, not as the disk holds it.
    item.Name.assign(name);
    item.Attributes = ClassicAttributes(data.dwFileAttributes);
    item.Size = SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
    item.NoUtf8Form = false;
    item.LastWrite = SizeOf(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    return true;
}

std::string Win32FileSystem::ShortPath(const std::string& path) {
    const std::wstring wide = WidePath(path);
    // This size counts the closing NUL, the length below does not: 21 and 20 for a 20-character
    // path. A length not below the size means the path grew between the calls.
    const DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed == 0) return std::string();
    std::wstring shortPath(needed, L'\0');
    const DWORD length = GetShortPathNameW(wide.c_str(), &shortPath[0], needed);
    if (length == 0 || length >= needed) return std::string();
    shortPath.resize(length);
    return Utf8(WithoutLongPrefix(shortPath));
}

std::string Win32FileSystem::ExePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        // A name cut short returns the whole buffer size, so the buffer doubles: 260, 520, 1040. A
        // failure returns 0 and gives an empty path.
        if (n < path.size()) return Utf8(path.substr(0, n));
        path.resize(path.size() * 2);
    }
}

std::string Win32FileSystem::ReadContent(const std::string& path) {
    FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) ThrowIo(GetLastError());
    std::string content;
    // Room for the whole file at once: a long file is not copied over and over as it grows.
    LARGE_INTEGER size;
    if (GetFileSizeEx(file.get(), &size)) content.reserve(static_cast<size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) ThrowIo(GetLastError());
        if (got == 0) break;
        content.append(buffer, got);
    }
    return content;
}

std::unique_ptr<ByteSource> Win32FileSystem::OpenSource(const std::string& path) {
    // Others may write, rename or delete the file while the source is open, where ReadContent lets
    // them only read; the size is the one at opening.
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<FileSource>(file, static_cast<uint64_t>(size.QuadPart));
}

void Win32FileSystem::ReplacePieces(const std::string& path, const FilePieces& pieces) {
    const DWORD code = ReplaceFileContent(WidePath(path), pieces);
    if (code != ERROR_SUCCESS) ThrowIo(code);
}

void Win32FileSystem::WritePieces(const std::string& path, const FilePieces& pieces) {
    FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) throw RunError(RunText("Cannot create file %s", path));
    // Closing can also report a failed write, so its result counts too.
    if (WriteAll(file.get(), pieces) != ERROR_SUCCESS || !file.Close()) throw RunError("Stream write error");
}

std::string Win32FileSystem::CurrentDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring dir(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, &dir[0]);
    // A directory that became longer between the calls, or a failed call, gives an empty string.
    dir.resize(length < needed ? length : 0);
    return Utf8(dir);
}

void Win32FileSystem::ChangeDirectory(const std::string& path) {
    if (!SetCurrentDirectoryW(Wide(path).c_str())) ThrowIo(GetLastError());
}

std::string Win32FileSystem::DriveLetters() {
    const DWORD drives = GetLogicalDrives();
    std::string letters;
    // Bit 0 is drive A: a mask of 12 (bits 2 and 3) gives "cd".
    for (int i = 0; i < 26; ++i)
        if (drives & (1u << i)) letters += static_cast<char>('a' + i);
    return letters;
}
