/*
 * Finds the DPI a window is shown at and makes fonts sized for it. The per-window call is looked
 * up in user32.dll at run time; without it, or when it gives 0, the screen's vertical DPI is used.
 */
#include "ui/win32/dpi.h"

#include "platform/win32/wide_text.h"
#include "ui/layout.h"

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);

// Looked up once, so that the program still starts on systems without the call.
GetDpiForWindowCall FindGetDpiForWindow() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
    return reinterpret_cast<GetDpiForWindowCall>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

int WindowDpi(HWND hwnd) {
    static const GetDpiForWindowCall getDpiForWindow = FindGetDpiForWindow();
    if (getDpiForWindow) {
        // 0 means that the handle is no valid window.
        const UINT dpi = getDpiForWindow(hwnd);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

HFONT CreateDesignFont(const char* name, int dpi) {
    // The caller owns the font and has to free it with DeleteObject.
    return CreateFontW(Scaled(kForm.fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Wide(name).c_str());
}
