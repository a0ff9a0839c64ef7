#include "platform/win32/win32_shell.h"

#include <commdlg.h>

#include <vector>

#include "platform/dialog_filter.h"

const char* const kBoxCaption = "Tarvolin";

void Win32Shell::ShowError(const std::string& message) {
    MessageBoxA(owner_, message.c_str(), kBoxCaption, MB_OK | MB_ICONERROR);
}

void Win32Shell::ShowMessage(const std::string& message) {
    MessageBoxA(owner_, message.c_str(), kBoxCaption, MB_OK | MB_ICONINFORMATION);
}

bool Win32Shell::AskYesNo(const std::string& question) {
    return MessageBoxA(owner_, question.c_str(), kBoxCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

namespace {

// One file dialog, save or open, opened on fileName; false when cancelled.
bool AskFileName(HWND owner, const std::string& filter, std::string& fileName, const char* defaultExtension,
                 DWORD flags, BOOL(WINAPI* dialog)(LPOPENFILENAMEA)) {
    const std::string filters = DialogFilter(filter);
    std::vector<char> name(MAX_PATH * 4, '\0');
    fileName.copy(name.data(), name.size() - 1);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | flags;
    if (!dialog(&ofn)) return false;
    fileName = name.data();
    return true;
}

}  // namespace

bool Win32Shell::AskSaveFileName(const std::string& filter, std::string& fileName,
                                 const std::string& defaultExtension) {
    return AskFileName(owner_, filter, fileName, defaultExtension.empty() ? nullptr : defaultExtension.c_str(),
                       OFN_OVERWRITEPROMPT, GetSaveFileNameA);
}

bool Win32Shell::AskOpenFileName(const std::string& filter, std::string& fileName) {
    return AskFileName(owner_, filter, fileName, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameA);
}

void Win32Shell::CloseForm() { SendMessageA(owner_, WM_CLOSE, 0, 0); }

void Win32Shell::StartHidden(const std::string& programFile) {
    // The program file is named exactly: no search along the command line, so
    // "c:\Program Files\..." can never start "c:\Program.exe".
    std::string commandLine = "\"" + programFile + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(programFile.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return;
    WaitForInputIdle(process.hProcess, kStartWaitMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

uint32_t Win32Clock::MillisecondsOfDay() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}
