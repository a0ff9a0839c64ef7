#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/events.h"
#include "ui/win32/child_control.h"
#include "ui/win32/list_box.h"

// A test's stand-in for the main window: one top-level window holding one
// control, passing its notifications to it, and a recorder of what it reports.
// The window classes of our own controls that the tests host are registered
// with it.

struct Recorder : EventSink {
    std::vector<std::string> events;
    void Fire(int, FormEvent event, int arg) override {
        switch (event) {
            case FormEvent::MouseDown: events.push_back("down" + std::to_string(arg)); break;
            case FormEvent::MouseUp: events.push_back("up"); break;
            case FormEvent::Click: events.push_back("click"); break;
            case FormEvent::DblClick: events.push_back("dblclick"); break;
            case FormEvent::Change: events.push_back("change"); break;
            default: events.push_back("other"); break;
        }
    }
};

class ControlHost {
public:
    ControlHost() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ControlHost";
        RegisterClassA(&wc);
        RegisterListBoxClass(wc.hInstance);
        hwnd = CreateWindowA("ControlHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             wc.hInstance, nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetForegroundWindow(hwnd);
    }
    ~ControlHost() { DestroyWindow(hwnd); }

    // Creates the control's window with the control, as the main window does.
    HWND Add(const wchar_t* windowClass, DWORD style, ChildControl& control) {
        HWND child = CreateWindowExW(WS_EX_CLIENTEDGE, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10,
                                     10, 300, 200, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.Id())),
                                     GetModuleHandleA(nullptr), &control);
        control.Attach(child, ControlRow{});
        control_ = &control;
        return child;
    }

    // Handles what has arrived, until the queue stays empty for a while.
    static void Pump() {
        for (int quiet = 0; quiet < 5;) {
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                quiet = 0;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            } else {
                ++quiet;
                Sleep(30);
            }
        }
    }

    HWND hwnd;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* host = reinterpret_cast<ControlHost*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (host && host->control_ && message == WM_COMMAND) host->control_->OnCommand(HIWORD(wParam));
        if (host && host->control_ && message == WM_HSCROLL) host->control_->OnScroll(LOWORD(wParam));
        if (message == WM_DRAWITEM) {
            // The control on the window, none once it has gone before its window.
            const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            auto* control = reinterpret_cast<ChildControl*>(GetWindowLongPtrW(item.hwndItem, GWLP_USERDATA));
            if (control) control->OnDrawItem(item);
            return TRUE;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    ChildControl* control_ = nullptr;
};
