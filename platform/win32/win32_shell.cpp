#include "platform/win32/win32_shell.h"

#include <commdlg.h>

#include <vector>

#include "platform/dialog_filter.h"
#include "platform/win32/wide_text.h"

const wchar_t* const kBoxCaption = L"Tarvolin";

void Win32Shell::ShowError(const std::string& message) {
    MessageBoxW(owner_, Wide(message).c_str(), kBoxCaption, MB_OK | MB_ICONERROR);
}

void Win32Shell::ShowMessage(const std::string& message) {
    MessageBoxW(owner_, Wide(message).c_str(), kBoxCaption, MB_OK | MB_ICONINFORMATION);
}

bool Win32Shell::AskYesNo(const std::string& question) {
    return MessageBoxW(owner_, Wide(question).c_str(), kBoxCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

namespace {

// One file dialog, save or open, opened on fileName; false when cancelled.
bool AskFileName(HWND owner, const std::string& filter, std::string& fileName, const std::string& defaultExtension,
                 DWORD flags, BOOL(WINAPI* dialog)(LPOPENFILENAMEW)) {
    const std::wstring filters = Wide(DialogFilter(filter));
    const std::wstring extension = Wide(defaultExtension);
    std::vector<wchar_t> name(MAX_PATH * 4, L'\0');
    Wide(fileName).copy(name.data(), name.size() - 1);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | flags;
    if (!dialog(&ofn)) return false;
    fileName = Utf8(name.data());
    return true;
}

}  // namespace

bool Win32Shell::AskSaveFileName(const std::string& filter, std::string& fileName,
                                 const std::string& defaultExtension) {
    return AskFileName(owner_, filter, fileName, defaultExtension, OFN_OVERWRITEPROMPT, GetSaveFileNameW);
}

bool Win32Shell::AskOpenFileName(const std::string& filter, std::string& fileName) {
    return AskFileName(owner_, filter, fileName, "", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameW);
}

ScreenRect Win32Shell::FormRect() {
    RECT r = {};
    GetWindowRect(owner_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Shell::MoveForm(int left, int top) {
    SetWindowPos(owner_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Shell::OnAMonitor(const ScreenRect& rect) {
    const RECT r = {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    return MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

void Win32Shell::CloseForm() { SendMessageW(owner_, WM_CLOSE, 0, 0); }

void Win32Shell::StartHidden(const std::string& programFile) {
    // The program file is named exactly: no search along the command line, so
    // "c:\Program Files\..." can never start "c:\Program.exe".
    const std::wstring program = Wide(programFile);
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return;
    WaitForInputIdle(process.hProcess, kStartWaitMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

uint32_t Win32Clock::MillisecondsOfDay() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return MillisecondsSinceMidnight(now);
}

uint32_t Win32Clock::DayNumber() {
    constexpr uint64_t kTicksADay = 864000000000ull;  // of 100 ns
    constexpr uint64_t kDaysFrom1601To1970 = 134774;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<uint32_t>(ticks / kTicksADay - kDaysFrom1601To1970);
}

std::string Win32Clock::ShortTimeIn(uint64_t seconds) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER at;
    at.LowPart = now.dwLowDateTime;
    at.HighPart = now.dwHighDateTime;
    at.QuadPart += seconds * 10000000ull;  // in 100 ns
    const FILETIME later = {at.LowPart, at.HighPart};
    SYSTEMTIME utc, local;
    if (!FileTimeToSystemTime(&later, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return "";
    wchar_t text[64] = {};
    if (!GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, text, 64)) return "";
    return Utf8(text);
}

uint32_t MillisecondsSinceMidnight(const SYSTEMTIME& time) {
    return ((time.wHour * 60u + time.wMinute) * 60u + time.wSecond) * 1000u + time.wMilliseconds;
}
