/*
 * Starts a program, waits for its Tform1 window and ends the program when the App goes. The App
 * owns the process handle from a successful start until its destructor, which stops a program that
 * still runs. Windows are matched by process id as well as class, so another instance's form is
 * not mistaken for this one.
 */
#include "tools/uidriver/uidriver.h"

namespace uidriver {

bool WaitFor(DWORD ms, bool (*check)(void*), void* context) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (check(context)) return true;
        // The check runs at least once, even with ms at 0. The unsigned difference also holds when
        // the tick counter wraps.
        if (GetTickCount() - start > ms) return false;
        Sleep(20);
    }
}

App::App(const std::string& exePath, const std::string& workDir, const std::string& arguments) {
    // The quotes keep a path with spaces together as the first argument.
    std::string commandLine = "\"" + exePath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(),
                        &startup, &info))
        return;
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    pid_ = info.dwProcessId;
}

App::~App() {
    if (!process_) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        // TerminateProcess only begins the ending, so this waits up to 10 s for the process to be
        // gone.
        WaitForSingleObject(process_, 10000);
    }
    CloseHandle(process_);
}

namespace {

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK MatchForm(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    // TRUE moves the enumeration on to the next window, FALSE below stops it at the match.
    if (pid != search->pid || lstrcmpA(name, "Tform1") != 0) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

HWND App::FindWindowOfProcess() const {
    Search search = {pid_, nullptr};
    EnumWindows(MatchForm, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND App::WaitForWindow(DWORD ms) {
    HWND form = nullptr;
    WaitUntil(ms, [&] {
        form = FindWindowOfProcess();
        return form && IsWindowVisible(form);
    });
    // After a timeout form may hold a window that was found but never shown; the caller then gets
    // null.
    return form && IsWindowVisible(form) ? form : nullptr;
}

bool App::WaitForExit(DWORD ms) { return process_ && WaitForSingleObject(process_, ms) == WAIT_OBJECT_0; }

}  // namespace uidriver
