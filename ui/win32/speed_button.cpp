/*
 * Paints a picture button and turns mouse messages into clicks. OnMessage routes them: Press takes
 * the capture, Track follows the pointer while the button is held, and Release gives the capture
 * back and fires Click if the pointer was last seen inside. tracking_ and pushed_ carry the press
 * between those calls, and WM_CAPTURECHANGED clears both however the capture ends.
 */
#include "ui/win32/speed_button.h"

#include "ui/win32/pictures.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_object.h"

const wchar_t* const kSpeedButtonClass = L"TSpeedButton";

void RegisterSpeedButtonClass(HINSTANCE instance) {
    RegisterOwnClass(instance, kSpeedButtonClass, Win32SpeedButton::Proc);
}

void Win32SpeedButton::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    picture_ = layoutRow.picture;
}

void Win32SpeedButton::OnDpi(int dpi) {
    dpi_ = dpi;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

const WNDPROC Win32SpeedButton::Proc =
    ObjectWindowProc<Win32SpeedButton, &Win32SpeedButton::hwnd_, &Win32SpeedButton::OnMessage>;

LRESULT Win32SpeedButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_LBUTTONDOWN: Press(); return 0;
        case WM_MOUSEMOVE: Track(lParam); return 0;
        case WM_LBUTTONUP: Release(); return 0;
        // Reached from Release, but also when another window takes the capture; the press then
        // ends without a Click.
        case WM_CAPTURECHANGED:
            tracking_ = pushed_ = false;
            InvalidateRect(hwnd_, nullptr, TRUE);
            return 0;
        default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

void Win32SpeedButton::Press() {
    tracking_ = pushed_ = true;
    SetCapture(hwnd_);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32SpeedButton::Track(LPARAM lParam) {
    if (!tracking_) return;
    RECT box;
    GetClientRect(hwnd_, &box);
    // With the capture held the pointer can be left of or above the button: the cast makes 0xFFFF
    // -1, not 65535.
    const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const bool inside = PtInRect(&box, at) != 0;
    if (inside == pushed_) return;
    pushed_ = inside;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32SpeedButton::Release() {
    if (!tracking_) return;
    // Read first: ReleaseCapture sends WM_CAPTURECHANGED before it returns, and that clears
    // pushed_.
    const bool click = pushed_;
    ReleaseCapture();  // WM_CAPTURECHANGED ends the tracking
    if (click) Fire(FormEvent::Click);
}

void Win32SpeedButton::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT box;
    GetClientRect(hwnd_, &box);
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &box, pushed_ ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int offset = pushed_ ? 1 : 0;
    const COLORREF colour = IsWindowEnabled(hwnd_) ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    const int size = PictureSize(dpi_);
    // Centred: a box 25 wide and a picture of 16 give (25 - 16) / 2 = 4, or 5 when pushed.
    DrawPicture(dc, picture_, (box.right - size) / 2 + offset, (box.bottom - size) / 2 + offset, colour, dpi_);
    EndPaint(hwnd_, &ps);
}
