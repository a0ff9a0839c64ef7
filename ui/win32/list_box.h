#pragma once
#include "ui/controls.h"
#include "ui/win32/child_control.h"

// ListBox1, a window of kListBoxClass: the system's list box with a window
// procedure of ours in front of its own. Reports, in this order: the
// mouse-down with its button; for a left click, on release, the click; the
// mouse-up. A double click is reported after the first click's release and
// before the second press's mouse-down. A selection change made with the
// keyboard is reported as a click. Changes made from code report nothing.
extern const wchar_t* const kListBoxClass;
void RegisterListBoxClass(HINSTANCE instance);

class Win32ListBox : public WindowControlOf<ListBox> {
public:
    using WindowControlOf<ListBox>::WindowControlOf;
    ~Win32ListBox() override;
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

    // The window procedure of kListBoxClass, whose windows are created with their control.
    static const WNDPROC Proc;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPress(UINT message, WPARAM wParam, LPARAM lParam, int button);
    LRESULT OnRelease(UINT message, WPARAM wParam, LPARAM lParam);

    bool buttonHeld_ = false;
    bool leftPress_ = false;
};
