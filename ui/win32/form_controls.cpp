// The one loop that builds the window's controls from the layout table.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "ui/control_ids.h"
#include "ui/win32/basic_controls.h"
#include "ui/win32/containers.h"
#include "ui/win32/directory_tree.h"
#include "ui/win32/drive_box.h"
#include "ui/win32/form_window.h"
#include "ui/win32/list_box.h"
#include "ui/win32/speed_button.h"
#include "ui/win32/track_bar.h"

namespace {

constexpr unsigned kTimerIntervalMs = 1;
constexpr int kDropDownHeight = 200;  // the drive list below the selection field

// What CreateWindowExW needs for a kind of control beside its row in the layout table.
struct WindowKind {
    const wchar_t* windowClass;  // nullptr: the control has no window
    DWORD style;
    DWORD exStyle;
};

WindowKind WindowOf(Kind kind) {
    switch (kind) {
        case Kind::ListBox:
            return {kListBoxClass, WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_EXTENDEDSEL | kListBoxStyle,
                    WS_EX_CLIENTEDGE};
        // WS_EX_CONTROLPARENT lets the Tab key go into the container's children; without it dialog
        // navigation would pass them by.
        case Kind::Panel: return {kPanelClass, 0, WS_EX_CONTROLPARENT};
        case Kind::GroupBox: return {kGroupBoxClass, BS_GROUPBOX, WS_EX_CONTROLPARENT};
        case Kind::DriveBox: return {L"COMBOBOX", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0};
        // The selected directory stays marked while another control has the focus.
        case Kind::DirectoryTree:
            return {WC_TREEVIEWW, WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE};
        case Kind::Edit: return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Kind::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case Kind::Button: return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case Kind::CheckBox: return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case Kind::SpeedButton: return {kSpeedButtonClass, 0, 0};
        case Kind::TrackBar:
            return {TRACKBAR_CLASSW,
                    WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | TBS_ENABLESELRANGE | TBS_FIXEDLENGTH, 0};
        case Kind::SaveDialog:
        case Kind::Timer: break;
    }
    return {nullptr, 0, 0};
}

// A control's place at the DPI: left and top, and in right and bottom its width and height.
RECT PlaceOf(const ControlRow& layoutRow, int dpi) {
    // A combo box's window height takes in its dropped list, so the list's 200 is added before
    // scaling: a row 21 high becomes 221 at the design's DPI.
    const int dropDown = layoutRow.kind == Kind::DriveBox ? kDropDownHeight : 0;
    return {Scaled(layoutRow.left, dpi), Scaled(layoutRow.top, dpi), Scaled(layoutRow.width, dpi),
            Scaled(layoutRow.height + dropDown, dpi)};
}

std::unique_ptr<ChildControl> MakeControl(Kind kind, int id, EventSink& events, HWND form, FileSystem& files) {
    switch (kind) {
        case Kind::ListBox: return std::make_unique<Win32ListBox>(id, events);
        case Kind::Button: return std::make_unique<Win32Button>(id, events);
        case Kind::Edit: return std::make_unique<Win32Edit>(id, events);
        case Kind::Label: return std::make_unique<Win32Label>(id, events);
        case Kind::CheckBox: return std::make_unique<Win32CheckBox>(id, events);
        case Kind::DriveBox: return std::make_unique<Win32DriveBox>(id, events, files);
        case Kind::DirectoryTree: return std::make_unique<Win32DirectoryTree>(id, events, files);
        case Kind::SpeedButton: return std::make_unique<Win32SpeedButton>(id, events);
        case Kind::TrackBar: return std::make_unique<Win32TrackBar>(id, events);
        case Kind::Timer: return std::make_unique<Win32Timer>(id, events, form, kTimerIntervalMs);
        case Kind::Panel: return std::make_unique<Win32Panel>(id, events);
        case Kind::GroupBox: return std::make_unique<Win32GroupBox>(id, events);
        case Kind::SaveDialog: break;
    }
    // A kind without a class of its own still gets an object, so that controls_ has one entry for
    // each row and Find can go by position.
    return std::make_unique<ChildControl>(id, events);
}

}  // namespace

// Rows have to come in the order of their ids, starting at Form + 1, as Find takes the id as a
// position in controls_. A container's row has to come before its children's: the parent is looked
// up in controls_, and its window must exist by then.
void FormWindow::CreateControls(HINSTANCE instance) {
    for (const ControlRow& layoutRow : Layout()) {
        std::unique_ptr<ChildControl> control = MakeControl(layoutRow.kind, layoutRow.id, events_, hwnd_, files_);
        const WindowKind kind = WindowOf(layoutRow.kind);
        if (kind.windowClass) {
            const DWORD style = WS_CHILD | WS_VISIBLE | kind.style | ((layoutRow.flags & Disabled) ? WS_DISABLED : 0);
            const RECT place = PlaceOf(layoutRow, dpi_);
            HWND parent = layoutRow.parent == control_id::Form ? hwnd_ : Find(layoutRow.parent)->Handle();
            HWND hwnd = CreateWindowExW(kind.exStyle, kind.windowClass, Wide(layoutRow.text).c_str(), style, place.left,
                                        place.top, place.right, place.bottom, parent,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(layoutRow.id)), instance,
                                        control.get());
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(layoutRow)), FALSE);
            // Attach goes before OnDpi, which sends to the window and may scale what Attach
            // stored, as the drive box does with its height.
            control->Attach(hwnd, layoutRow);
            control->OnDpi(dpi_);
        }
        controls_.push_back(std::move(control));
    }
    SetTabOrder();
}

void FormWindow::ApplyDpi(int dpi) {
    dpi_ = dpi;
    // CreateFonts overwrites both members without deleting the fonts. The old ones are kept until
    // the controls have the new, since WM_SETFONT does not hand over ownership and a control would
    // go on drawing with a deleted font.
    const HFONT oldFonts[] = {font_, namesFont_};
    CreateFonts();
    FitClient();
    for (const ControlRow& layoutRow : Layout()) {
        ChildControl* control = Find(layoutRow.id);
        HWND hwnd = control->Handle();
        if (!hwnd) continue;
        // Scaled from the design again, not from the present size, so that rounding does not add
        // up over several changes.
        const RECT place = PlaceOf(layoutRow, dpi_);
        SetWindowPos(hwnd, nullptr, place.left, place.top, place.right, place.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(layoutRow)), TRUE);
        control->OnDpi(dpi_);
    }
    for (HFONT old : oldFonts) DeleteObject(old);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Tab order is the order of the children within each parent: those with a tab
// number by that number, the others after them in the order of the design.
void FormWindow::SetTabOrder() {
    std::vector<const ControlRow*> windows;
    for (const ControlRow& layoutRow : Layout())
        if (Find(layoutRow.id)->Handle()) windows.push_back(&layoutRow);
    // Cast to unsigned, a tab of -1 becomes 4294967295 and sorts last: tabs 2, -1 and 0 under one
    // parent come out as 0, 2, -1. The sort is stable, so rows with equal tabs keep the order of
    // the layout.
    std::stable_sort(windows.begin(), windows.end(), [](const ControlRow* a, const ControlRow* b) {
        if (a->parent != b->parent) return a->parent < b->parent;
        return static_cast<unsigned>(a->tab) < static_cast<unsigned>(b->tab);
    });
    // Tab follows the z-order of siblings, so each window is put right behind the previous one,
    // the first at the top.
    HWND previous = HWND_TOP;
    int parent = 0;
    for (const ControlRow* layoutRow : windows) {
        // A window can only be placed behind a sibling, so another parent starts a new chain.
        if (layoutRow->parent != parent) previous = HWND_TOP;
        parent = layoutRow->parent;
        HWND hwnd = Find(layoutRow->id)->Handle();
        SetWindowPos(hwnd, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = hwnd;
    }
}
