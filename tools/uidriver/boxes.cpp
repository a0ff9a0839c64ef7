/*
 * Finds the message box or save dialog that a form has opened, and reads or answers it. FindBox
 * goes through the top-level windows for a visible dialog owned by the form; the other functions
 * take that handle and reach the parts by control id.
 */
#include "tools/uidriver/uidriver.h"

namespace uidriver {

namespace {

// Ids in the system's message box and save dialog.
constexpr int kBoxTextId = 0xFFFF;
constexpr int kFileNameComboId = 0x47C;
constexpr int kFileNameEditId = 0x480;

struct BoxSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK MatchBox(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    // A longer class name is cut to 15 characters, which still cannot equal "#32770".
    char name[16] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, "#32770") != 0 || GetWindow(hwnd, GW_OWNER) != search->owner || !IsWindowVisible(hwnd))
        return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

HWND FindBox(HWND form) {
    BoxSearch search = {form, nullptr};
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForBox(HWND form, DWORD ms) {
    HWND box = nullptr;
    WaitUntil(ms, [&] { return (box = FindBox(form)) != nullptr; });
    return box;
}

std::string BoxText(HWND box) {
    HWND text = GetDlgItem(box, kBoxTextId);
    return text ? Text(text) : std::string();
}

void PressBoxButton(HWND box, int buttonId) {
    HWND button = GetDlgItem(box, buttonId);
    // Posted, so the caller does not wait: a sent command would not return while its handler keeps
    // a further modal box open.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void TypeSaveName(HWND dialog, const std::string& fileName) {
    HWND field = GetDlgItem(dialog, kFileNameEditId);
    // Falls back to the combo box when the dialog has no edit field with the first id.
    if (!field) field = GetDlgItem(dialog, kFileNameComboId);
    SetText(field, fileName);
}

void AnswerSaveDialog(HWND dialog, const std::string& fileName) {
    TypeSaveName(dialog, fileName);
    PressBoxButton(dialog, IDOK);
}

}  // namespace uidriver
