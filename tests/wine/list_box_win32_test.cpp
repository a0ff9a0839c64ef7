// The Win32 list box keeps no rows of its own: it draws and answers for them
// from the rows it was shown, as the system's list box answers for rows it
// holds; and its window procedure passes everything on once the control has
// gone before its window.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/wine/control_host.h"
#include "platform/win32/wide_text.h"
#include "tools/uidriver/uidriver.h"
#include "ui/win32/list_box.h"

namespace {

using Events = std::vector<std::string>;

// Without LBS_NOTIFY the host has no notification to pass on to a list box that
// has gone; clicks are reported on the mouse messages alone.
struct ListBoxWindowTest : ::testing::Test {
    Recorder recorder;
    std::unique_ptr<Win32ListBox> list = std::make_unique<Win32ListBox>(101, recorder);
    ControlHost host;
    HWND hwnd = host.Add(kListBoxClass, WS_VSCROLL | kListBoxStyle, *list);
    TextRows rows;

    ListBoxWindowTest() { rows.texts = {"zero", "one", "two", "three"}; }

    Events Take() {
        ControlHost::Pump();
        Events out;
        out.swap(recorder.events);
        return out;
    }
};

}  // namespace

TEST_F(ListBoxWindowTest, AfterShowingRowsClicksAreReported) {
    list->Show(rows, 4);
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 2));
    EXPECT_EQ(Take(), (Events{"down0", "click", "up"}));
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxWindowTest, AWindowThatOutlivesItsListBoxWorksAsAPlainListBox) {
    list->Show(rows, 4);
    list.reset();
    uidriver::ClickAt(uidriver::RowPoint(hwnd, 1));
    EXPECT_EQ(Take(), Events{});
    EXPECT_EQ(SendMessageA(hwnd, LB_GETCURSEL, 0, 0), 1);
}

// What a program, a screen reader or the keyboard asks a list box, put to ours
// and to the system's own list box holding the same rows, one after another.
TEST_F(ListBoxWindowTest, AnswersAsAPlainListBoxHoldingTheSameRows) {
    TextRows many;
    for (int i = 0; i < 60; ++i) many.texts.push_back("row " + std::to_string(i) + (i % 7 == 0 ? " \xC3\xA9t\xC3\xA9" : ""));
    HWND plain = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS |
                                 LBS_NOINTEGRALHEIGHT, 10, 10, 300, 200, host.hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (const std::string& text : many.texts)
        SendMessageW(plain, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    list->Show(many, 60);
    // One that selects many rows answers the same, as a list of one selected row does.
    Win32ListBox extended(102, recorder);
    HWND many_ = host.Add(kListBoxClass, WS_VSCROLL | LBS_EXTENDEDSEL | kListBoxStyle, extended);
    extended.Show(many, 60);
    for (HWND box : {hwnd, plain, many_}) SendMessageW(box, LB_SETITEMHEIGHT, 0, 17);

    struct Ask {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Ask asks[] = {
        {"count", LB_GETCOUNT, 0, 0},
        {"length of row 7", LB_GETTEXTLEN, 7, 0},
        {"length past the rows", LB_GETTEXTLEN, 60, 0},
        {"no selection", LB_GETCURSEL, 0, 0},
        {"select row 41", LB_SETCURSEL, 41, 0},
        {"selected", LB_GETCURSEL, 0, 0},
        {"top after selecting", LB_GETTOPINDEX, 0, 0},
        {"scroll to 20", LB_SETTOPINDEX, 20, 0},
        {"top", LB_GETTOPINDEX, 0, 0},
        {"item height", LB_GETITEMHEIGHT, 0, 0},
        {"row under (5, 40)", LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 40)},
        {"row under (5, 500)", LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 500)},
        {"select past the rows", LB_SETCURSEL, 70, 0},
        {"then selected", LB_GETCURSEL, 0, 0},
    };
    for (const Ask& ask : asks) {
        const LRESULT theirs = SendMessageW(plain, ask.message, ask.wParam, ask.lParam);
        EXPECT_EQ(SendMessageW(hwnd, ask.message, ask.wParam, ask.lParam), theirs) << ask.what;
        EXPECT_EQ(SendMessageW(many_, ask.message, ask.wParam, ask.lParam), theirs) << ask.what << ", many selectable";
    }
    for (WPARAM row : {0u, 7u, 21u, 59u}) {
        wchar_t ours[64] = {}, theirs[64] = {};
        EXPECT_EQ(SendMessageW(hwnd, LB_GETTEXT, row, reinterpret_cast<LPARAM>(ours)),
                  SendMessageW(plain, LB_GETTEXT, row, reinterpret_cast<LPARAM>(theirs)));
        EXPECT_EQ(std::wstring(ours), std::wstring(theirs)) << "row " << row;
        RECT a = {}, b = {};
        EXPECT_EQ(SendMessageW(hwnd, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&a)),
                  SendMessageW(plain, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&b)));
        EXPECT_TRUE(EqualRect(&a, &b)) << "row " << row;
    }
    EXPECT_EQ(uidriver::Rows(hwnd), many.texts);
    DestroyWindow(plain);
}

// Shift and Ctrl with the mouse, and Ctrl+A, select many rows; a plain click one again.
TEST_F(ListBoxWindowTest, ManyRowsAreSelectedWithShiftCtrlAndCtrlA) {
    ShowWindow(hwnd, SW_HIDE);  // the clicks go to this one in its place
    Win32ListBox extended(102, recorder);
    HWND box = host.Add(kListBoxClass, WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | kListBoxStyle, extended);
    extended.Show(rows, 4);
    uidriver::ClickAt(uidriver::RowPoint(box, 1));
    uidriver::ClickHolding(VK_SHIFT, uidriver::RowPoint(box, 3));
    Take();
    EXPECT_EQ(extended.SelectedRows(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(extended.ItemIndex(), 3);
    uidriver::ClickHolding(VK_CONTROL, uidriver::RowPoint(box, 2));
    Take();
    EXPECT_EQ(extended.SelectedRows(), (std::vector<int32_t>{1, 3}));
    SetFocus(box);
    uidriver::PressControlKey('A');
    EXPECT_EQ(Take(), Events{"click"});
    EXPECT_EQ(extended.SelectedRows(), (std::vector<int32_t>{0, 1, 2, 3}));
    uidriver::ClickAt(uidriver::RowPoint(box, 0));
    Take();
    EXPECT_EQ(extended.SelectedRows(), std::vector<int32_t>{0});
    extended.SetItemIndex(2);
    EXPECT_EQ(extended.SelectedRows(), std::vector<int32_t>{2});
}

TEST_F(ListBoxWindowTest, RowsSelectedFromCodeAreSelectedRunByRunUpToTheirBound) {
    Win32ListBox extended(102, recorder);
    HWND box = host.Add(kListBoxClass, WS_VSCROLL | LBS_EXTENDEDSEL | kListBoxStyle, extended);
    TextRows many;
    const int count = 2 * static_cast<int>(ListBox::kMostSelectedRuns) + 10;
    many.texts.assign(static_cast<size_t>(count), "row");
    extended.Show(many, count);
    const std::vector<int32_t> threeRuns = {0, 1, 2, 7, 9, 10};
    extended.SelectRows(threeRuns);
    EXPECT_EQ(extended.SelectedRows(), threeRuns);
    EXPECT_EQ(SendMessageW(box, LB_GETCARETINDEX, 0, 0), 10);
    std::vector<int32_t> scattered;
    for (int32_t row = 0; row < count; row += 2) scattered.push_back(row);
    ASSERT_GT(scattered.size(), ListBox::kMostSelectedRuns);
    extended.SelectRows(scattered);
    EXPECT_EQ(extended.SelectedRows(), std::vector<int32_t>{scattered.back()}) << "too many runs: the last row alone";
    scattered.resize(ListBox::kMostSelectedRuns);
    extended.SelectRows(scattered);
    EXPECT_EQ(extended.SelectedRows(), scattered);
}
