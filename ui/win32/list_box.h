#pragma once
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// ListBox1. Reports, in this order: the mouse-down with its button; for a
// left click, on release, the click; the mouse-up. A double click is reported
// after the first click's release and before the second press's mouse-down.
// A selection change made with the keyboard is reported as a click. Changes
// made from code report nothing.
class Win32ListBox : public WindowControlOf<ListBox> {
public:
    using WindowControlOf<ListBox>::WindowControlOf;
    ~Win32ListBox() override;
    void Attach(HWND hwnd, const ControlRow& layoutRow) override;
    void OnDpi(int dpi) override;
    void OnCommand(int code) override;

    int Count() const override;
    std::string Item(int row) const override;
    void SetItem(int row, const std::string& text) override;
    void Add(const std::string& text) override;
    void Clear() override;
    void Fill(const std::string* rows, int count) override;
    int ItemIndex() const override;
    void SetItemIndex(int row) override;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPress(UINT message, WPARAM wParam, LPARAM lParam, int button);
    LRESULT OnRelease(UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC listBoxProc_ = nullptr;  // the list box's own procedure, which ours replaces
    bool buttonHeld_ = false;
    bool leftPress_ = false;
};
