#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/events.h"
#include "platform/win32/win32_shell.h"
#include "ui/form.h"
#include "ui/layout.h"
#include "ui/win32/child_control.h"
#include "ui/win32/copy_window.h"
#include "ui/win32/fit_window.h"
#include "ui/win32/playlist_save_dialog.h"

// The main window form1: builds its controls from the layout table, wires
// them to Tform1, and passes every notification to the control it concerns.
class FormWindow {
public:
    // The shell's boxes and dialogs are owned by this window once it exists.
    FormWindow(Tform1& form, EventSink& events, Win32Shell& shell, FileSystem& files)
        : form_(form), events_(events), shell_(shell), files_(files), saveDialog_(shell), fitHost_(shell), copyHost_(shell) {}
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Creates the window, hidden, with its controls; the directory tree reports
    // its start directory, then the creation handler runs.
    HWND Create(HINSTANCE instance);
    HWND Handle() const { return hwnd_; }
    // Takes the paths named on the command line as dropped ones are taken.
    void OpenCommandLine(const std::vector<std::string>& paths);
    // A key of the window's own, before the dialog keys: Ctrl+Z and Ctrl+Y
    // outside the edit fields (which keep their own), the Delete key on the
    // list, Ctrl+F and F3, and the filter's Enter, Esc and down arrow.
    // True when the key was the window's.
    bool TakeKey(const MSG& msg);
    // The controls and dialogs as the core sees them, once the window exists: the form is wired with them.
    FormControls Controls();

private:
    bool TakeFilterKey(const MSG& msg, bool control);
    static const WNDPROC Proc;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(HINSTANCE instance);
    void CreateFonts();
    HFONT FontOf(const ControlRow& layoutRow) const;
    // Sizes the window so that its client area is the design's at dpi_.
    void FitClient();
    // Places and sizes every control by the design at dpi_, with the font of that DPI.
    void ApplyDpi(int dpi);
    void OnDropFiles(HDROP drop);
    void AddAboutItem();
    void ShowAbout();
    void SetTabOrder();
    ChildControl* Find(int id) const;
    template <class T>
    T* As(int id) const {
        return dynamic_cast<T*>(Find(id));
    }
    // Runs the control's part of a notification under the one error dispatcher.
    void Guarded(const std::function<void()>& step);
    void OnActivate(WPARAM wParam);

    Tform1& form_;
    EventSink& events_;
    Win32Shell& shell_;
    FileSystem& files_;  // the drive box and the directory tree read it
    Win32PlaylistSaveDialog saveDialog_;
    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    HFONT namesFont_ = nullptr;  // of the controls that show file names
    int dpi_ = kDesignDpi;
    HWND focus_ = nullptr;
    std::vector<std::unique_ptr<ChildControl>> controls_;
    Win32FitHost fitHost_;
    Win32CopyHost copyHost_;
};
