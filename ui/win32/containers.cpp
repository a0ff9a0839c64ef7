/*
 * Gives panels and group boxes window procedures that relay what their child controls send to a
 * parent. Both resend those messages to the top-level window and return its answer. Of the rest, a
 * panel paints its own bevels and leaves the others to the default procedure, while a group box
 * erases its background and leaves the others to the system button's procedure.
 * RegisterContainerClasses stores that procedure in buttonProc, so it has to run before a group
 * box handles messages.
 */
#include "ui/win32/containers.h"

#include "ui/layout.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_object.h"

const wchar_t* const kPanelClass = L"TPanel";
const wchar_t* const kGroupBoxClass = L"TGroupBox";

namespace {

// The system button's procedure, which the group box's passes on to.
WNDPROC buttonProc = nullptr;

// A template argument must be a compile-time constant; buttonProc is filled at run time, so this
// function stands in for it.
LRESULT CALLBACK SystemButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(buttonProc, hwnd, message, wParam, lParam);
}

bool IsColourRequest(UINT message) {
    return message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN || message == WM_CTLCOLOREDIT ||
           message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORSCROLLBAR;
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
    // FillRect leaves out the right and bottom edges: for a box 0, 0, 100, 40 this strip is pixel
    // row 39, and the rectangle returned is 1, 1, 99, 39.
    const RECT bottom = {box.left, box.bottom - 1, box.right, box.bottom};
    const RECT right = {box.right - 1, box.top, box.right, box.bottom};
    FillRect(dc, &top, topLeft);
    FillRect(dc, &left, topLeft);
    FillRect(dc, &bottom, bottomRight);
    FillRect(dc, &right, bottomRight);
    InflateRect(&box, -1, -1);
    return box;
}

}  // namespace

void RegisterContainerClasses(HINSTANCE instance) {
    RegisterOwnClass(instance, kPanelClass, Win32Panel::Proc);
    buttonProc = RegisterSystemClassAs(instance, L"BUTTON", kGroupBoxClass, Win32GroupBox::Proc);
}

bool Win32Container::PassesOn(UINT message) const {
    return message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL || message == WM_VSCROLL ||
           message == WM_DRAWITEM;
}

LRESULT Win32Container::PassOn(UINT message, WPARAM wParam, LPARAM lParam) const {
    // GA_ROOT skips any containers in between. The message is sent, not posted, because lParam may
    // point to the sender's structure and the sender may wait for the result.
    return SendMessageW(GetAncestor(hwnd_, GA_ROOT), message, wParam, lParam);
}

void Win32Panel::Attach(HWND hwnd, const ControlRow& layoutRow) {
    Win32Container::Attach(hwnd, layoutRow);
    bevels_ = layoutRow.flags;
    // The bevels are known only now that the window exists, so whatever it has painted before must
    // be painted again.
    InvalidateRect(hwnd, nullptr, TRUE);
}

const WNDPROC Win32Panel::Proc = ObjectWindowProc<Win32Panel, &Win32Panel::hwnd_, &Win32Panel::OnMessage>;

LRESULT Win32Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (PassesOn(message)) return PassOn(message, wParam, lParam);
    if (message != WM_PAINT) return DefWindowProcW(hwnd_, message, wParam, lParam);
    Paint();
    return 0;
}

void Win32Panel::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT box;
    GetClientRect(hwnd_, &box);
    // The outer bevel shrinks the box, so the inner one nests inside it; without an outer bevel
    // the inner one lies at the client edge. If both bits of a pair are set, raised wins.
    if (bevels_ & (OuterRaised | OuterLowered)) box = DrawBevel(dc, box, (bevels_ & OuterRaised) != 0);
    if (bevels_ & (InnerRaised | InnerLowered)) DrawBevel(dc, box, (bevels_ & InnerRaised) != 0);
    EndPaint(hwnd_, &ps);
}

const WNDPROC Win32GroupBox::Proc =
    ObjectWindowProc<Win32GroupBox, &Win32GroupBox::hwnd_, &Win32GroupBox::OnMessage, SystemButtonProc>;

// A group box paints only its frame and caption; the area inside is its
// parent's, and so are the colours of the controls in it.
LRESULT Win32GroupBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (PassesOn(message) || IsColourRequest(message)) return PassOn(message, wParam, lParam);
    if (message != WM_ERASEBKGND) return CallWindowProcW(buttonProc, hwnd_, message, wParam, lParam);
    RECT box;
    GetClientRect(hwnd_, &box);
    FillRect(reinterpret_cast<HDC>(wParam), &box, GetSysColorBrush(COLOR_BTNFACE));
    // A nonzero result tells Windows that the background is erased.
    return 1;
}
