/*
 * Lays out a DROPFILES header and its path list in a local buffer, then copies that buffer into
 * the process that owns the window.
 */
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <vector>

#include "tools/uidriver/uidriver.h"

namespace uidriver {

bool DropFiles(HWND window, const std::vector<std::wstring>& paths) {
    std::wstring names;
    // Each path ends in a null and one more ends the list: "a" and "b" become a\0b\0\0.
    for (const std::wstring& path : paths) names += path + L'\0';
    names += L'\0';
    std::vector<char> block(sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    DROPFILES header = {};
    // The names start right behind the header, counted in bytes.
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));

    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return false;
    void* there = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE_T written = 0;
    // True means the message was posted, not that the window has handled it.
    const bool ok = there && WriteProcessMemory(process, there, block.data(), block.size(), &written) &&
                    written == block.size() && PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(there), 0);
    CloseHandle(process);
    return ok;
}

}  // namespace uidriver
