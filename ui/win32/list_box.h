#pragma once
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/child_control.h"

// A list box of this program, a window of kListBoxClass: the system's list box
// with a window procedure of ours in front of its own. It keeps no rows: it is
// a no-data list box, told only how many rows there are, that draws each
// visible row from the rows it was shown (the parent passes WM_DRAWITEM on to
// OnDrawItem) and answers LB_GETTEXT and LB_GETTEXTLEN from them, so that the
// keyboard, the mouse, screen readers and other programs see a standard list box.
// Reports, in this order: the mouse-down with its button; for a left click, on
// release, the click; the mouse-up. A double click is reported after the first
// click's release and before the second press's mouse-down. A selection change
// made with the keyboard is reported as a click. Changes made from code report nothing.
// Created with LBS_EXTENDEDSEL it selects many rows as any Windows list does
// (Shift, Ctrl, and Ctrl+A here), and still answers LB_GETCURSEL and
// LB_SETCURSEL as a list of one selected row does: the selected row with the
// caret, and the row selected alone.
extern const wchar_t* const kListBoxClass;
// The styles every list box of kListBoxClass is created with.
constexpr DWORD kListBoxStyle = LBS_NODATA | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
void RegisterListBoxClass(HINSTANCE instance);

class Win32ListBox : public WindowControlOf<ListBox> {
public:
    using WindowControlOf<ListBox>::WindowControlOf;
    ~Win32ListBox() override;
    void Attach(HWND hwnd, const ControlRow& row) override;
    void OnDpi(int dpi) override;
    void OnCommand(int code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;

    int Count() const override;
    std::string Item(int row) const override;
    void Show(const ListRows& rows, int count) override;
    void Extend(int count) override;
    void Changed(int row) override;
    void Clear() override;
    int ItemIndex() const override;
    void SetItemIndex(int row) override;
    std::vector<int32_t> SelectedRows() const override;
    void SelectRows(const std::vector<int32_t>& rows) override;

    // The window procedure of kListBoxClass, whose windows are created with their control.
    static const WNDPROC Proc;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPress(UINT message, WPARAM wParam, LPARAM lParam, int button);
    LRESULT OnRelease(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TextOf(WPARAM row, wchar_t* buffer) const;
    bool SelectsMany() const;
    LRESULT SelectedWithCaret();
    void UnselectAll();
    static std::vector<std::pair<int32_t, int32_t>> RunsOf(const std::vector<int32_t>& rows);
    void SelectRuns(const std::vector<std::pair<int32_t, int32_t>>& runs);
    LRESULT SelectAlone(WPARAM row);

    TextRows noRows_;
    const ListRows* rows_ = &noRows_;
    bool buttonHeld_ = false;
    bool leftPress_ = false;
};
