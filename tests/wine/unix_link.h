#pragma once
#include <windows.h>

#include <string>

// The Unix side of Wine, reached from a Windows test program: Unix names of
// Windows paths, and Unix programs, which Wine starts like Windows ones.

// The Unix name of a Windows path; empty when not under Wine.
inline std::string UnixFileName(const std::string& path) {
    using UnixNameFn = char*(CDECL*)(const wchar_t*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto unixName =
        reinterpret_cast<UnixNameFn>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")));
    if (!unixName) return std::string();
    const std::wstring widePath(path.begin(), path.end());
    char* name = unixName(widePath.c_str());
    if (!name) return std::string();
    const std::string unix = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// Starts the Unix program (a Windows path to it, such as Z:\bin\ln) with its
// command line; Wine does not wait for it, so the caller waits for what it makes.
inline bool StartUnixProgram(const std::string& program, const std::string& commandLine) {
    std::wstring wideCommand(commandLine.begin(), commandLine.end());
    const std::wstring wideProgram(program.begin(), program.end());
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(wideProgram.c_str(), &wideCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Looks for the path every 50 ms until it is there or `ms` have passed.
inline bool WaitForPath(const std::string& path, DWORD ms) {
    for (DWORD waited = 0; waited <= ms; waited += 50) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(50);
    }
    return false;
}

// A symbolic link made on the Unix side, where a Windows program sees it as
// the file it points to: Wine's CreateSymbolicLinkW makes none. False when not
// under Wine or the link did not appear.
inline bool MakeUnixSymlink(const std::string& target, const std::string& link) {
    const std::string unixLink = UnixFileName(link);
    if (unixLink.empty() || !StartUnixProgram("Z:\\bin\\ln", "Z:\\bin\\ln -s " + target + " " + unixLink))
        return false;
    return WaitForPath(link, 10000);
}

// Runs a shell script, written to `script` (a Windows path), with /bin/sh, and
// waits up to `ms` for it to end; false when it failed or did not end in time.
// The script's commands run in the script's folder.
inline bool RunUnixScript(const std::string& script, const std::string& commands, DWORD ms) {
    const std::string done = script + ".done";
    const HANDLE file = CreateFileA(script.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string text =
        "set -e\nexport PATH=/usr/bin:/bin\ncd \"$(dirname \"$0\")\"\n" + commands + "\ntouch \"$0.done\"\n";
    DWORD written = 0;
    const bool wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                       written == text.size();
    CloseHandle(file);
    const std::string unixScript = UnixFileName(script);
    return wrote && !unixScript.empty() && StartUnixProgram("Z:\\bin\\sh", "Z:\\bin\\sh " + unixScript) &&
           WaitForPath(done, ms);
}
