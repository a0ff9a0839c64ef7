#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Drives tarvolin.exe from another process, as a user would: finds its window
// and controls (by the IDs and names of ui/control_ids.h), clicks with real
// mouse input, types, reads texts, rows, selection and states, and answers
// its message boxes and save dialog.
namespace uidriver {

// Waits until check() holds, up to ms milliseconds; true when it held.
bool WaitFor(DWORD ms, bool (*check)(void*), void* context);
template <class F>
bool WaitUntil(DWORD ms, F check) {
    return WaitFor(ms, [](void* c) { return (*static_cast<F*>(c))(); }, &check);
}

// A tarvolin.exe started by the driver; ended when this goes, if still running.
class App {
public:
    App(const std::string& exePath, const std::string& workDir, const std::string& arguments = "");
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool Started() const { return process_ != nullptr; }
    // The main window once it is shown; nullptr when it was not shown in time.
    HWND WaitForWindow(DWORD ms = 20000);
    // The main window, shown or not (message boxes of the start-up come before it is shown).
    HWND FindWindowOfProcess() const;
    bool WaitForExit(DWORD ms = 20000);
    DWORD Pid() const { return pid_; }

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Drops the files on a window of another process as the desktop's drop does.
// An HDROP made here names memory of this process only (Wine does not carry
// one across as the desktop's own drop does), so the DROPFILES block is
// written into the window's process (VirtualAllocEx, WriteProcessMemory) and
// its address posted with WM_DROPFILES: there DragQueryFileW reads it as a
// fixed global memory block. The block is left there.
bool DropFiles(HWND window, const std::vector<std::wstring>& paths);

// Controls.
HWND Control(HWND form, int id);
HWND Control(HWND form, const char* name);
std::string Text(HWND window);
void SetText(HWND window, const std::string& text);
bool Enabled(HWND window);         // the window itself
bool TakesInput(HWND window);      // the window and every parent enabled
bool Visible(HWND window);
bool Checked(HWND checkBox);
std::vector<std::string> Rows(HWND listBox);
int RowCount(HWND listBox);
std::string Row(HWND listBox, int row);  // empty for a row that does not exist
int Selection(HWND listBox);
int TrackPosition(HWND trackBar);
// A window's place in screen coordinates.
RECT ScreenRect(HWND window);

// Mouse and keyboard input, as the system delivers a user's.
void MoveTo(POINT screen);
void ClickAt(POINT screen, bool right = false);
// A left click with a key held (VK_SHIFT, VK_CONTROL), as a user extends a selection.
void ClickHolding(WORD virtualKey, POINT screen);
// A mouse button (0 left, 1 right, 2 middle) pressed at a point and held, and its release.
void PressAt(POINT screen, int button);
void Release(int button);
void Click(HWND window);
void DoubleClickAt(POINT screen);
// The centre of a list box row, in screen coordinates.
POINT RowPoint(HWND listBox, int row);
void PressKey(WORD virtualKey, bool alt = false);
void PressControlKey(WORD virtualKey);  // the key with Ctrl held

// Waits until nothing the app was sent is left unhandled.
void Settle(HWND form);

// Message boxes and dialogs owned by the form.
HWND WaitForBox(HWND form, DWORD ms = 10000);
HWND FindBox(HWND form);
std::string BoxText(HWND box);
void PressBoxButton(HWND box, int buttonId = IDOK);
// Types the name into a save dialog's file name field.
void TypeSaveName(HWND dialog, const std::string& fileName);
// Types the file name into the save dialog and presses Save.
void AnswerSaveDialog(HWND dialog, const std::string& fileName);

}  // namespace uidriver
