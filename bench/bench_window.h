#pragma once
// The real main window made in the benchmark's own process (its creation
// handler is not run: no state file, no player), shown, with a plain list box
// beside it that has ListBox1's styles, size, font and row height.
#include <windows.h>
#include <commctrl.h>

#include "bench/bench_util.h"
#include "platform/win32/win32_codepage.h"
#include "platform/win32/win32_file_copier.h"
#include "platform/win32/win32_filesystem.h"
#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_pump.h"
#include "platform/win32/win32_shell.h"
#include "tools/uidriver/uidriver.h"
#include "ui/control_ids.h"
#include "ui/form.h"
#include "ui/win32/form_window.h"

namespace bench {

struct BenchWindow {
    Win32Messages messages;
    Win32Shell shell;
    NoEvents events;
    Win32FileSystem files;
    Win32CodePage codePage;
    Win32Clock clock;
    Win32Profile profile;
    Win32Pump pump;
    Win32FileCopier copier;
    RandomGenerator random;
    // The list the window works on, filled and read directly by the benchmarks.
    TrackStore Store;
    TimesCache Cache;
    TrackList List{Store, Cache, files, codePage, clock};
    ListFiles listFiles{List, Store, Cache, files, codePage, clock};
    StoreRows ListBox1Rows{List};  // ListBox1's rows as the window shows them
    Tform1 form{{messages, files, shell, clock, codePage, profile, pump, copier, random}, List, listFiles};
    FormWindow window{form, events, shell, files};
    FormControls controls;  // the window's, once it is created
    HWND hwnd = nullptr;
    HWND list = nullptr;   // ListBox1
    HWND plain = nullptr;  // the plain list box beside the window

    BenchWindow() {
        INITCOMMONCONTROLSEX common = {sizeof common, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&common);
        hwnd = window.Create(GetModuleHandleA(nullptr));
        if (!hwnd) return;
        controls = window.Controls();
        ShowWindow(hwnd, SW_SHOWNORMAL);
        UpdateWindow(hwnd);
        Pump();
        list = uidriver::Control(hwnd, control_id::ListBox1);
        plain = PlainListBoxLike(list, 780, 60);
        Pump();
    }
};

}  // namespace bench
