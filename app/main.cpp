// Program entry: initialise, create form1, run the message loop, end.
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/win32_codepage.h"
#include "platform/win32/win32_filesystem.h"
#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_pump.h"
#include "platform/win32/win32_shell.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/win32/form_window.h"

namespace {

int RunMessageLoop(HWND form) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab, the arrow keys and the Alt mnemonics move between the controls.
        if (IsDialogMessageW(form, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    Win32Messages messages;
    Win32FileSystem files;
    Win32Shell shell;
    Win32Clock clock;
    Win32CodePage codePage;
    Win32Pump pump;
    Win32Profile ini;
    Tform1 form1(messages);
    form1.Files = &files;
    form1.Desktop = &shell;
    form1.Time = &clock;
    form1.Codes = &codePage;
    form1.Pump = &pump;
    form1.Ini = &ini;
    EventRouter router(form1);
    FormWindow window(form1, router, shell);
    HWND hwnd = window.Create(instance);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    return RunMessageLoop(hwnd);
}
