#include "platform/win32/win32_file_copier.h"

#include <windows.h>

#include <cwchar>

#include "platform/text_path.h"
#include "platform/win32/unbuffered_source.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32_filesystem.h"

namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder above, with its backslash; empty above a drive's root.
std::string FolderAbove(std::string folder) {
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return DirectoryOf(folder);
}

// The folder, or the nearest one above it that exists, in its long form with
// a backslash at its end: the drive's calls ask an existing folder.
std::wstring ExistingFolder(const std::string& folder) {
    std::wstring wide = WidePath(folder);
    const std::string above = FolderAbove(folder);
    if (!IsFolder(wide) && !above.empty()) return ExistingFolder(above);
    if (!wide.empty() && wide.back() != L'\\') wide += L'\\';
    return wide;
}

// The root of the volume the folder lies on (a mounted folder's own root);
// the folder itself when the system does not say.
std::wstring VolumeRoot(const std::wstring& folder) {
    std::wstring root(folder.size() + 1, L'\0');
    if (!GetVolumePathNameW(folder.c_str(), &root[0], static_cast<DWORD>(root.size()))) return folder;
    root.resize(std::wcslen(root.c_str()));
    return root;
}

struct CopyCall {
    CopyProgress& progress;
    BOOL cancel = FALSE;
};

// Esc cancels: the routine answers PROGRESS_CANCEL, which also removes the
// part copied, and sets the flag, which keeps any later chunk from starting.
DWORD CALLBACK CopyRoutine(LARGE_INTEGER total, LARGE_INTEGER done, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE,
                           HANDLE, LPVOID data) {
    CopyCall& call = *static_cast<CopyCall*>(data);
    if (call.progress.Copied(static_cast<uint64_t>(done.QuadPart), static_cast<uint64_t>(total.QuadPart)))
        return PROGRESS_CONTINUE;
    call.cancel = TRUE;
    return PROGRESS_CANCEL;
}

}  // namespace

bool Win32FileCopier::SpaceOf(const std::string& folder, DriveSpace& space) {
    const std::wstring existing = ExistingFolder(folder);
    ULARGE_INTEGER available, total, allFree;
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (!GetDiskFreeSpaceExW(existing.c_str(), &available, &total, &allFree) ||
        !GetDiskFreeSpaceW(VolumeRoot(existing).c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return false;
    space.freeBytes = available.QuadPart;
    space.clusterBytes = sectorsPerCluster * bytesPerSector;
    return true;
}

bool Win32FileCopier::MakeFolders(const std::string& folder) {
    const std::wstring wide = WidePath(folder);
    if (IsFolder(wide)) return true;
    const std::string above = FolderAbove(folder);
    if (!above.empty()) MakeFolders(above);
    return CreateDirectoryW(wide.c_str(), nullptr) || IsFolder(wide);
}

CopyResult Win32FileCopier::Copy(const std::string& from, const std::string& to, CopyProgress& progress) {
    CopyCall call{progress};
    // A stick cannot hold a file encrypted on this machine: its copy is plain.
    if (CopyFileExW(WidePath(from).c_str(), WidePath(to).c_str(), CopyRoutine, &call, &call.cancel,
                    COPY_FILE_ALLOW_DECRYPTED_DESTINATION))
        return {CopyOutcome::Copied, std::string()};
    const DWORD code = GetLastError();
    if (call.cancel || code == ERROR_REQUEST_ABORTED) return {CopyOutcome::Cancelled, std::string()};
    return {CopyOutcome::Failed, IoErrorText(code)};
}

bool Win32FileCopier::Remove(const std::string& path) {
    const std::wstring wide = WidePath(path);
    if (DeleteFileW(wide.c_str())) return true;
    // A copy of a read-only file is read-only from its start.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(wide.c_str()) != 0;
}

std::unique_ptr<ByteSource> Win32FileCopier::ReadBack(const std::string& path) {
    return OpenUnbuffered(WidePath(path));
}
