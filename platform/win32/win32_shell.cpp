/*
 * Shows message boxes and pickers over the owner window, places and closes that window, starts
 * another program hidden, and reads the clock. Texts are converted by Wide on the way in and Utf8
 * on the way out, and a picker changes the caller's string only when it succeeds. Boxes with
 * renamed buttons hand their captions to a hook through thread-local state that AskRenamed sets
 * and clears. The clock counts in UTC; only ShortTimeIn turns to local time.
 */
#include "platform/win32/win32_shell.h"

#include <shlobj.h>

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

// The buttons the next message box of this thread renames, and their captions.
struct ButtonCaption {
    int button;
    std::wstring caption;
};
// A hook procedure is given no pointer of the caller's, so the captions reach it through these;
// thread_local keeps boxes on different threads apart.
thread_local const std::vector<ButtonCaption>* boxCaptions = nullptr;
thread_local HHOOK captionsHook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    // By the time the box is activated its buttons exist. The captions are dropped after that
    // first activation, so no later window is renamed.
    if (code == HCBT_ACTIVATE && boxCaptions) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        for (const ButtonCaption& b : *boxCaptions) SetDlgItemTextW(box, b.button, b.caption.c_str());
        boxCaptions = nullptr;
    }
    return CallNextHookEx(captionsHook, code, wParam, lParam);
}

// A message box of these buttons renamed; the button pressed.
int AskRenamed(HWND owner, const std::string& message, UINT type, const std::vector<ButtonCaption>& captions) {
    // Set before the hook, and the hook before the box, which runs until it is answered. Without a
    // hook the box keeps its usual captions; the pointer is cleared below because captions may not
    // outlive this call.
    boxCaptions = &captions;
    captionsHook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, Wide(message).c_str(), kBoxCaption, type | MB_ICONINFORMATION);
    UnhookWindowsHookEx(captionsHook);
    boxCaptions = nullptr;
    return answer;
}

// Opens the picker on the folder it was given.
int CALLBACK SelectStart(HWND picker, UINT message, LPARAM, LPARAM folder) {
    // TRUE says that the folder is a path string, not an item list; the picker takes a selection
    // only once it is initialised.
    if (message == BFFM_INITIALIZED) SendMessageW(picker, BFFM_SETSELECTIONW, TRUE, folder);
    return 0;
}

// One file dialog, save or open, opened on fileName; false when cancelled.
bool AskFileName(HWND owner, const std::string& filter, std::string& fileName, const std::string& defaultExtension,
                 DWORD flags, BOOL(WINAPI* dialog)(LPOPENFILENAMEW),
                 const std::function<void(OPENFILENAMEW&)>& extend = {}) {
    // ofn holds bare pointers to these strings and to name, so they must live until the dialog
    // returns.
    const std::wstring filters = Wide(DialogFilter(filter));
    const std::wstring extension = Wide(defaultExtension);
    std::vector<wchar_t> name(MAX_PATH * 4, L'\0');
    // At most 1039 of the 1040 units are copied, so the last stays NUL.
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
    if (extend) extend(ofn);
    if (!dialog(&ofn)) return false;
    fileName = Utf8(name.data());
    return true;
}

}  // namespace

bool Win32Shell::AskTwoWays(const std::string& message, const std::string& first, const std::string& second) {
    // Esc and the close button also answer IDCANCEL, so false means the second choice or a
    // dismissed box.
    return AskRenamed(owner_, message, MB_OKCANCEL, {{IDOK, Wide(first)}, {IDCANCEL, Wide(second)}}) == IDOK;
}

int Win32Shell::AskThreeWays(const std::string& message, const std::string& first, const std::string& second,
                             const std::string& third) {
    const int answer = AskRenamed(owner_, message, MB_YESNOCANCEL,
                                  {{IDYES, Wide(first)}, {IDNO, Wide(second)}, {IDCANCEL, Wide(third)}});
    // A dismissed box counts as the third choice, 2.
    return answer == IDYES ? 0 : answer == IDNO ? 1 : 2;
}

bool Win32Shell::AskFolder(const std::string& title, std::string& folder) {
    const std::wstring heading = Wide(title);
    const std::wstring start = Wide(folder);
    wchar_t name[MAX_PATH] = {};
    BROWSEINFOW browse = {};
    browse.hwndOwner = owner_;
    browse.pszDisplayName = name;
    browse.lpszTitle = heading.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = SelectStart;
    browse.lParam = reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE picked = SHBrowseForFolderW(&browse);
    if (!picked) return false;
    std::vector<wchar_t> path(32768, L'\0');
    const bool named = SHGetPathFromIDListW(picked, path.data());
    CoTaskMemFree(picked);
    if (named) folder = Utf8(path.data());
    return named;
}

bool Win32Shell::AskSaveFileName(const std::string& filter, std::string& fileName,
                                 const std::string& defaultExtension) {
    return AskFileName(owner_, filter, fileName, defaultExtension, OFN_OVERWRITEPROMPT, GetSaveFileNameW);
}

bool Win32Shell::AskSaveFileName(const std::string& filter, std::string& fileName,
                                 const std::string& defaultExtension,
                                 const std::function<void(OPENFILENAMEW&)>& extend) {
    return AskFileName(owner_, filter, fileName, defaultExtension, OFN_OVERWRITEPROMPT, GetSaveFileNameW, extend);
}

bool Win32Shell::AskOpenFileName(const std::string& filter, std::string& fileName) {
    return AskFileName(owner_, filter, fileName, "", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameW);
}

ScreenRect Win32Shell::FormRect() {
    RECT r = {};
    // The right and bottom edges lie just past the window: left 100 and right 740 make a width of
    // 640.
    GetWindowRect(owner_, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Shell::MoveForm(int left, int top) {
    SetWindowPos(owner_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Shell::OnAMonitor(const ScreenRect& rect) {
    // A partial overlap is enough: left 1900 and width 400 still count on a single monitor 1920
    // wide, by 20 pixels.
    const RECT r = {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    return MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

void Win32Shell::CloseForm() { SendMessageW(owner_, WM_CLOSE, 0, 0); }

void Win32Shell::StartHidden(const std::string& programFile) {
    // The program file is named exactly: no search along the command line, so
    // "c:\Program Files\..." can never start "c:\Program.exe".
    const std::wstring program = Wide(programFile);
    // CreateProcessW may write into the command line, so it gets a buffer of its own; the quotes
    // keep a path with spaces one argument.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return;
    // Waits until the program is ready for input, at most kStartWaitMs. Closing the handles
    // afterwards does not end it.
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
    // The division drops the part of a day: 134775 and a half days since 1601 give 1, which is 2
    // January 1970.
    return static_cast<uint32_t>(ticks / kTicksADay - kDaysFrom1601To1970);
}

std::string Win32Clock::ShortTimeIn(uint64_t seconds) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER at;
    at.LowPart = now.dwLowDateTime;
    at.HighPart = now.dwHighDateTime;
    // Added in UTC and only then turned to local time, so a daylight saving change in between is
    // counted. The 64-bit sum carries from the low half into the high one; 90 seconds add
    // 900000000.
    at.QuadPart += seconds * 10000000ull;  // in 100 ns
    const FILETIME later = {at.LowPart, at.HighPart};
    SYSTEMTIME utc, local;
    if (!FileTimeToSystemTime(&later, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return "";
    wchar_t text[64] = {};
    if (!GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, text, 64)) return "";
    return Utf8(text);
}

uint32_t MillisecondsSinceMidnight(const SYSTEMTIME& time) {
    // 01:02:03.004 gives 3723004; the last millisecond of a day, 86399999, fits well within 32
    // bits.
    return ((time.wHour * 60u + time.wMinute) * 60u + time.wSecond) * 1000u + time.wMilliseconds;
}
