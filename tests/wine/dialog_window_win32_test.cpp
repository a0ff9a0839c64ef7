// Our dialogs' one base: a caption wider than its place in the design, as a
// wider system font or another language makes it, widens its control and the
// dialog instead of being cut, and moves what stands right of it on its line.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>

#include "platform/win32/win32_shell.h"
#include "tests/wine/control_host.h"
#include "ui/win32/dialog_window.h"

namespace {

constexpr int kLabel = 11, kRadio = 12, kButton = 13, kEdit = 14;

// The test reads these rows by index, and entry 0 must stay the label because the edit's left edge
// is compared with measured[0].right. As designed, the label ends at 8 + 20 = 28, 4 short of the
// edit at 32, so a label that grows would run into it.
const DialogRow kNarrowRows[] = {
    {kLabel, Part::Label, 8, 8, 20, 13, "A label far wider than its place"},
    {kRadio, Part::FirstRadio, 8, 28, 20, 17, "A radio button far wider"},
    {kEdit, Part::Edit, 32, 6, 30, 21, ""},  // right of the label, on its line
    {kButton, Part::DefaultButton, 8, 80, 20, 23, "&A wide button"},
};
const DialogDesign kNarrow = {L"TNarrowTest", L"Narrow", 60, 110, kNarrowRows, std::size(kNarrowRows),
                              kRadio, kButton, kButton};

// What each control takes and is given, measured while the dialog is open.
struct Measured {
    int text = 0;
    int width = 0;
    int left = 0;
    int right = 0;
};

class NarrowDialog : public DialogWindow {
public:
    using DialogWindow::DialogWindow;
    // In the order of kNarrowRows. Filled while the dialog is open, so the values are there to
    // read once Run has returned.
    Measured measured[4];
    int clientWidth = 0;

    void Run(HFONT font) {
        RunModal(kNarrow, [&] {
            HWND dialog = GetParent(Find(kLabel)->Handle());
            RECT client;
            GetClientRect(dialog, &client);
            clientWidth = client.right;
            for (int i = 0; i < 4; ++i) measured[i] = Measure(dialog, font, kNarrowRows[i]);
            // Posted, not sent: the message waits in the queue until this callback has returned,
            // so the window is not closed under the measuring.
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        });
    }

private:
    bool Fire(int, bool) override { return true; }

    // Gives the width the caption needs in this font beside the width the control really has, with
    // its edges in the dialog's client coordinates.
    Measured Measure(HWND dialog, HFONT font, const DialogRow& row) const {
        HWND control = Find(row.id)->Handle();
        HDC dc = GetDC(control);
        // A window's DC starts out with the system font, not the control's, so without this the
        // widths would belong to another font.
        const HGDIOBJ old = SelectObject(dc, font);
        RECT text = {0, 0, 0, 0};
        const std::wstring caption(row.text, row.text + std::char_traits<char>::length(row.text));
        // DT_CALCRECT draws nothing and just sets the rectangle. An ampersand takes room in a
        // label but marks the access key elsewhere, so "&A wide button" is measured as "A wide
        // button".
        DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE | (row.part == Part::Label ? DT_NOPREFIX : 0));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        RECT box;
        GetWindowRect(control, &box);
        // The rectangle is converted as two points, from screen to dialog coordinates, so that it
        // can be compared with clientWidth.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
        const int beside = row.part == Part::FirstRadio ? GetSystemMetrics(SM_CXMENUCHECK) : 0;
        return {text.right + beside, box.right - box.left, box.left, box.right};
    }
};

}  // namespace

TEST(DialogWindow, ACaptionWiderThanItsPlaceWidensItsControlAndTheDialog) {
    ControlHost host;
    Win32Shell shell;
    shell.SetOwner(host.hwnd);
    const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    NarrowDialog dialog(shell);
    dialog.Place(host.hwnd, font, 96);
    dialog.Run(font);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kNarrowRows[i].text);
        const Measured& m = dialog.measured[i];
        // The edit has no caption, so the checks on text width below do not apply to it.
        if (kNarrowRows[i].part == Part::Edit) {
            EXPECT_EQ(m.width, 30) << "a field keeps its designed width";
            EXPECT_GE(m.left, dialog.measured[0].right) << "moved along beside the label that grew";
            EXPECT_LE(m.right, dialog.clientWidth) << "inside the dialog";
            continue;
        }
        // Without this, a font narrow enough to fit the design would let the next check pass with
        // nothing widened.
        EXPECT_GT(m.text, kNarrowRows[i].width) << "the caption is wider than the design's place";
        EXPECT_GE(m.width, m.text);
        EXPECT_LE(m.right, dialog.clientWidth) << "inside the dialog";
    }
    EXPECT_GT(dialog.clientWidth, kNarrow.clientWidth);
    DeleteObject(font);
}
