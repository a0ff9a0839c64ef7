#pragma once
#include <windows.h>

#include <commdlg.h>

#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/shell.h"

// The desktop through Win32: message boxes and the save dialog owned by the
// main window, closing it, starting a program.
class Win32Shell : public Shell {
public:
    // The window that owns the boxes and dialogs, and that CloseForm closes.
    void SetOwner(HWND owner) { owner_ = owner; }

    void ShowError(const std::string& message) override;
    void ShowMessage(const std::string& message) override;
    bool AskYesNo(const std::string& question) override;
    bool AskTwoWays(const std::string& message, const std::string& first, const std::string& second) override;
    int AskThreeWays(const std::string& message, const std::string& first, const std::string& second,
                     const std::string& third) override;
    bool AskFolder(const std::string& title, std::string& folder) override;
    bool AskSaveFileName(const std::string& filter, std::string& fileName,
                         const std::string& defaultExtension = "") override;
    bool AskOpenFileName(const std::string& filter, std::string& fileName) override;
    // The save dialog as above, with the caller's own controls: `extend` sets
    // a template and a hook on the dialog's structure before it opens.
    bool AskSaveFileName(const std::string& filter, std::string& fileName, const std::string& defaultExtension,
                         const std::function<void(OPENFILENAMEW&)>& extend);
    ScreenRect FormRect() override;
    void MoveForm(int left, int top) override;
    bool OnAMonitor(const ScreenRect& rect) override;
    void CloseForm() override;
    void StartHidden(const std::string& programFile) override;

private:
    HWND owner_ = nullptr;
};

// The system's clocks.
class Win32Clock : public Clock {
public:
    uint32_t Milliseconds() override { return GetTickCount(); }
    uint32_t MillisecondsOfDay() override;
    std::string ShortTimeIn(uint64_t seconds) override;
    uint32_t DayNumber() override;
};

// The milliseconds from the midnight before a time to the time; its date does not count.
uint32_t MillisecondsSinceMidnight(const SYSTEMTIME& time);

// How long StartHidden waits for the new program to be ready for input.
constexpr DWORD kStartWaitMs = 10000;
// The caption of the program's message boxes.
extern const wchar_t* const kBoxCaption;
