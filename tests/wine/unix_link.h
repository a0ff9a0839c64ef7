#pragma once
#include <windows.h>

#include <string>

// A symbolic link made on the Unix side of Wine, where a Windows program sees
// it as the file it points to: Wine's CreateSymbolicLinkW makes none. The link
// is made by starting the Unix ln, which Wine runs like a Windows program.
// False when not under Wine or the link did not appear.
inline bool MakeUnixSymlink(const std::string& target, const std::string& link) {
    using UnixNameFn = char*(CDECL*)(const wchar_t*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto unixName =
        reinterpret_cast<UnixNameFn>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
    if (!unixName) return false;
    const std::wstring wideLink(link.begin(), link.end());
    char* unixLink = unixName(wideLink.c_str());
    if (!unixLink) return false;
    const std::string command = "Z:\\bin\\ln -s " + target + " " + unixLink;
    HeapFree(GetProcessHeap(), 0, unixLink);
    std::wstring wideCommand(command.begin(), command.end());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(L"Z:\\bin\\ln", &wideCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Wine does not wait for a Unix program: look for the link until it is there.
    for (int i = 0; i < 200; ++i) {
        if (GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(50);
    }
    return false;
}
