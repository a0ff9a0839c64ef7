#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>

#include "platform/win32/win32_shell.h"
#include "ui/win32/dialog_controls.h"

// A modal window of our own over the main window, its controls made from a
// table when it opens: a label beside each field, Esc and the close box are
// its Cancel, Enter its default button.

struct DialogDesign {
    const wchar_t* windowClass;
    const wchar_t* title;
    int clientWidth, clientHeight;
    const DialogRow* rows;  // in tab order
    size_t rowCount;
    int firstFocus;
    int defaultButton;  // what Enter presses
    int cancelButton;   // what Esc and the close box press
};

class DialogWindow {
public:
    explicit DialogWindow(Win32Shell& shell) : shell_(shell) {}
    virtual ~DialogWindow() = default;
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The main window the dialog goes over, its font and its DPI.
    void Place(HWND owner, HFONT font, int dpi) {
        owner_ = owner;
        font_ = font;
        dpi_ = dpi;
    }

protected:
    // Shows the dialog over the main window, which takes no input meanwhile,
    // runs opened, then takes messages until a control's event closes it.
    void RunModal(const DialogDesign& design, const std::function<void()>& opened);
    // A button clicked, a radio button or check box clicked (checked: its
    // state after the click), an edit field changed, by its ID: true when the
    // dialog is to close.
    virtual bool Fire(int id, bool checked) = 0;
    // An item of an owner-drawn list; by default the list draws it itself.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    ChildControl* Find(int id) const { return controls_.Find(id); }
    template <class T>
    T* As(int id) const {
        return dynamic_cast<T*>(Find(id));
    }
    int Dpi() const { return dpi_; }

private:
    static const WNDPROC Proc;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool Create(HINSTANCE instance);
    void WidenToControls();
    void OnCommand(int id, int code);
    void TakeMessages();

    Win32Shell& shell_;
    HWND owner_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    HWND hwnd_ = nullptr;
    const DialogDesign* design_ = nullptr;
    bool done_ = false;
    DialogControls controls_;
};
