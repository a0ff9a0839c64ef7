#include "ui/win32/containers.h"

#include "ui/layout.h"
#include "ui/win32/subclass.h"

const wchar_t* const kPanelClass = L"TPanel";

namespace {

bool IsChildNotification(UINT message) {
    return message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL || message == WM_VSCROLL ||
           message == WM_DRAWITEM;
}

LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
}

// One bevel: a one-pixel frame, light on top and left, dark on bottom and right
// when raised; the other way round when lowered. Returns the rectangle inside it.
RECT DrawBevel(HDC dc, RECT box, bool raised) {
    HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH topLeft = raised ? light : dark;
    HBRUSH bottomRight = raised ? dark : light;
    const RECT top = {box.left, box.top, box.right, box.top + 1};
    const RECT left = {box.left, box.top, box.left + 1, box.bottom};
    const RECT bottom = {box.left, box.bottom - 1, box.right, box.bottom};
    const RECT right = {box.right - 1, box.top, box.right, box.bottom};
    FillRect(dc, &top, topLeft);
    FillRect(dc, &left, topLeft);
    FillRect(dc, &bottom, bottomRight);
    FillRect(dc, &right, bottomRight);
    InflateRect(&box, -1, -1);
    return box;
}

void PaintPanel(HWND panel) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(panel, &ps);
    const unsigned flags = static_cast<unsigned>(GetWindowLongPtrW(panel, 0));
    RECT box;
    GetClientRect(panel, &box);
    if (flags & (OuterRaised | OuterLowered)) box = DrawBevel(dc, box, (flags & OuterRaised) != 0);
    if (flags & (InnerRaised | InnerLowered)) DrawBevel(dc, box, (flags & InnerRaised) != 0);
    EndPaint(panel, &ps);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsChildNotification(message)) return PassOn(hwnd, message, wParam, lParam);
    if (message == WM_PAINT) {
        PaintPanel(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool IsColourRequest(UINT message) {
    return message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN || message == WM_CTLCOLOREDIT ||
           message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORSCROLLBAR;
}

// A group box keeps the button's own procedure as its subclass data.
LRESULT CALLBACK GroupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A group box paints only its frame and caption; the area inside is its parent's,
    // and so are the colours of the controls in it.
    if (IsChildNotification(message) || IsColourRequest(message)) return PassOn(hwnd, message, wParam, lParam);
    if (message == WM_ERASEBKGND) {
        RECT box;
        GetClientRect(hwnd, &box);
        FillRect(reinterpret_cast<HDC>(wParam), &box, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return CallWindowProcW(reinterpret_cast<WNDPROC>(SubclassData(hwnd)), hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PanelProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPanelClass;
    RegisterClassW(&wc);
}

void SetPanelBevels(HWND panel, unsigned flags) { SetWindowLongPtrW(panel, 0, static_cast<LONG_PTR>(flags)); }

void ForwardChildNotifications(HWND groupBox) {
    SubclassWindow(groupBox, GroupBoxProc, GetWindowLongPtrW(groupBox, GWLP_WNDPROC));
}
