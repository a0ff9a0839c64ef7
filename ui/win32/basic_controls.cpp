/*
 * Implements the simple controls on top of Win32 windows, and the form's timer, which has none.
 * Notification codes from Windows come in through OnCommand and timer ticks through OnTimer, and
 * both leave as form events through Fire.
 */
#include "ui/win32/basic_controls.h"

#include "platform/win32/wide_text.h"

void Win32Button::OnCommand(int code) {
    if (code == BN_CLICKED) Fire(FormEvent::Click);
}

void Win32Edit::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    // The limit holds for what the user types; text set by the program is not cut.
    if (layoutRow.flags & ThreeChars) SendMessageW(hwnd, EM_LIMITTEXT, 3, 0);
}

void Win32Edit::OnCommand(int code) {
    if (code == EN_CHANGE) Fire(FormEvent::Change);
}

void Win32Label::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    fixedSize_ = (layoutRow.flags & FixedSize) != 0;
}

void Win32Label::OnDpi(int) { FitToText(); }

void Win32Label::SetText(const std::string& text) {
    Win32Control::SetText(text);
    FitToText();
}

// Measures with the label's own font, as a fresh device context would use the system default.
// DT_CALCRECT draws nothing and only grows the box; DT_NOPREFIX counts an ampersand as an ordinary
// character.
void Win32Label::FitToText() {
    if (fixedSize_) return;
    const std::string text = Text();
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
    RECT box = {0, 0, 0, 0};
    const std::wstring wide = Wide(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    SetWindowPos(hwnd_, nullptr, 0, 0, box.right, box.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32CheckBox::Attach(HWND hwnd, const ControlRow& layoutRow) {
    ChildControl::Attach(hwnd, layoutRow);
    SetChecked((layoutRow.flags & LayoutFlag::Checked) != 0);
}

bool Win32CheckBox::Checked() const { return SendMessageW(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Win32CheckBox::SetChecked(bool checked) {
    // BM_SETCHECK raises no BN_CLICKED, so showing the options does not report them back as user
    // changes.
    SendMessageW(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32CheckBox::OnCommand(int code) {
    if (code == BN_CLICKED) Fire(FormEvent::Click, Checked() ? 1 : 0);
}

void Win32Timer::SetEnabled(bool enabled) {
    // ShowList sets its timers on every view; without this return each call would restart a
    // running timer's wait.
    if (enabled == on_) return;
    on_ = enabled;
    if (on_)
        SetTimer(form_, Id(), intervalMs_, nullptr);
    else
        KillTimer(form_, Id());
}

// SetTimer on a running timer's ID replaces it; each call is a round trip to
// the window server under Wine, so an unchanged interval makes none.
void Win32Timer::SetInterval(unsigned ms) {
    if (ms == intervalMs_) return;
    intervalMs_ = ms;
    if (on_) SetTimer(form_, Id(), intervalMs_, nullptr);
}

void Win32Timer::OnTimer() {
    // KillTimer leaves a WM_TIMER already queued, so a late tick is dropped here.
    if (on_) Fire(FormEvent::Timer);
}
