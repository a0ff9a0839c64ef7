#include "platform/win32/file_replace.h"

#include "platform/text_path.h"
#include "platform/win32/file_io.h"

namespace {

constexpr unsigned kMaxTempTries = 1000;

// Vista and later; looked up so that the program still starts on older systems.
using GetFinalPathFn = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);

GetFinalPathFn FinalPathCall() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<GetFinalPathFn>(
                        reinterpret_cast<void*>(GetProcAddress(kernel, "GetFinalPathNameByHandleW")))
                  : nullptr;
}

// The path of an open file as the system names it after following links.
std::wstring OpenFilePath(GetFinalPathFn call, HANDLE file) {
    const DWORD needed = call(file, nullptr, 0, 0);
    if (needed == 0) return std::wstring();
    std::wstring path(needed, L'\0');
    const DWORD length = call(file, &path[0], needed, 0);
    if (length == 0 || length >= needed) return std::wstring();
    path.resize(length);
    return path;
}

// Creates a new file beside the target under a name nobody uses; the name and
// the handle on success, the error code otherwise.
DWORD CreateTempBeside(const std::wstring& target, std::wstring& name, HANDLE& file) {
    const std::wstring dir = DirectoryOf(target);
    const std::wstring stem = dir + L"tvl" + std::to_wstring(GetCurrentProcessId()) + L"_";
    for (unsigned i = 0; i < kMaxTempTries; ++i) {
        name = stem + std::to_wstring(i) + L".tmp";
        file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return ERROR_SUCCESS;
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return code;
    }
    return ERROR_FILE_EXISTS;
}

// Writes the bytes and flushes them to the disk; the file is closed in every
// case, also when the pieces throw.
DWORD WriteFlushed(HANDLE h, const FilePieces& pieces) {
    FileHandle file(h);
    DWORD code = WriteAll(h, pieces);
    if (code == ERROR_SUCCESS && !FlushFileBuffers(h)) code = GetLastError();
    if (!file.Close() && code == ERROR_SUCCESS) code = GetLastError();
    return code;
}

bool IsReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The temporary file goes unless it was moved into place.
struct ReplacingTemp {
    const std::wstring& name;
    bool moved = false;
    ~ReplacingTemp() {
        if (!moved) DeleteFileW(name.c_str());
    }
};

}  // namespace

std::wstring FinalPath(const std::wstring& path) {
    const GetFinalPathFn call = FinalPathCall();
    if (!call) return path;
    // No access asked, so that a file others hold open can still be named.
    FileHandle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return path;
    const std::wstring final = OpenFilePath(call, file.get());
    return final.empty() ? path : final;
}

DWORD ReplaceFileContent(const std::wstring& path, const FilePieces& pieces) {
    const std::wstring target = FinalPath(path);
    if (IsReadOnly(target)) return ERROR_ACCESS_DENIED;
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD code = CreateTempBeside(target, temp, file);
    if (code != ERROR_SUCCESS) return code;
    ReplacingTemp written{temp};
    code = WriteFlushed(file, pieces);
    if (code != ERROR_SUCCESS) return code;
    written.moved = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return written.moved ? ERROR_SUCCESS : GetLastError();
}
