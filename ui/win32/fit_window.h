#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/win32/win32_shell.h"
#include "ui/fit_dialog.h"
#include "ui/win32/child_control.h"

// "Fit to length" as a modal window of its own over the main window: a label
// beside each field, the discs drawn with a bar of how full each is, Esc and
// Cancel close it, Enter fits again.
class Win32FitHost : public FitDialogHost {
public:
    explicit Win32FitHost(Win32Shell& shell) : shell_(shell) {}
    // The main window the dialog goes over, its font and its DPI.
    void Place(HWND owner, HFONT font, int dpi) {
        owner_ = owner;
        font_ = font;
        dpi_ = dpi;
    }
    void Run(FitDialog& dialog) override;

private:
    static const WNDPROC Proc;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(HINSTANCE instance);
    void Wire(FitDialog& dialog);
    void OnCommand(int id, int code);
    void DrawDisc(const DRAWITEMSTRUCT& item);
    ChildControl* Find(int id) const;
    template <class T>
    T* As(int id) const {
        return dynamic_cast<T*>(Find(id));
    }

    Win32Shell& shell_;
    HWND owner_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    HWND hwnd_ = nullptr;
    FitDialog* dialog_ = nullptr;
    bool done_ = false;
    std::vector<std::unique_ptr<ChildControl>> controls_;
};
