// Program entry: initialise, create form1, take the paths of the command line,
// run the message loop, end.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/win32_codepage.h"
#include "platform/win32/win32_file_copier.h"
#include "platform/win32/win32_filesystem.h"
#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_pump.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/wide_text.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/win32/form_window.h"

namespace {

// The arguments after the program's name, each made a full path from the
// current directory, in UTF-8.
std::vector<std::string> CommandLinePaths() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> paths;
    // When the command line can't be split, the program starts as if no paths were given.
    if (!args) return paths;
    for (int i = 1; i < count; ++i) {
        // Asked with no buffer, the call returns the size with the closing null; the second call
        // returns the length without it, so the resize drops the null. For C:\a.mp3 that is 9,
        // then 8.
        const DWORD size = GetFullPathNameW(args[i], 0, nullptr, nullptr);
        std::wstring full(size > 0 ? size : 1, L'\0');
        const DWORD length = size > 0 ? GetFullPathNameW(args[i], size, &full[0], nullptr) : 0;
        full.resize(length);
        // An argument that can't be made a full path is passed on as typed.
        paths.push_back(Utf8(length > 0 ? full : std::wstring(args[i])));
    }
    // One block holds the array and its strings, so a single call frees both.
    LocalFree(args);
    return paths;
}

int RunMessageLoop(FormWindow& window) {
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with 0 ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The window sees each message before IsDialogMessageW, which would otherwise consume keys
        // such as Tab, Enter and Esc.
        if (window.TakeKey(msg)) continue;
        // Tab, the arrow keys and the Alt mnemonics move between the controls.
        if (IsDialogMessageW(window.Handle(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    // The control classes have to be registered before a window of them can be created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    // Each object is built from ones declared above it, and destruction runs in reverse, so keep
    // this order.
    Win32Messages messages;
    Win32FileSystem files;
    Win32Shell shell;
    Win32Clock clock;
    Win32CodePage codePage;
    Win32Pump pump;
    Win32Profile ini;
    Win32FileCopier copier;
    RandomGenerator random;
    TrackStore store;
    TimesCache cache;
    TrackList list(store, cache, files, codePage, clock);
    ListFiles listFiles(list, store, cache, files, codePage, clock);
    Tform1 form1({messages, files, shell, clock, codePage, ini, pump, copier, random}, list, listFiles);
    EventRouter router(form1, shell);
    FormWindow window(form1, router, shell, files);
    HWND hwnd = window.Create(instance);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    window.OpenCommandLine(CommandLinePaths());
    return RunMessageLoop(window);
}
