// The Win32 shell's save dialog, opened on this thread and worked from
// another one as a user would: what it shows first, what it returns, and the
// question before an existing file is replaced.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

#include "platform/text_path.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_shell.h"
#include "tests/wine/temp_dir.h"
#include "tools/uidriver/uidriver.h"

using namespace uidriver;

namespace {

constexpr int kTypeList = 0x470;
constexpr int kNameField = 0x47C;
// The dialog's own question before a file is replaced, in the words of Wine's dialog.
const char* const kReplaceQuestion = "File already exists.\nDo you want to replace it?";

// What the answering thread does with the dialog, and what it saw there.
struct DialogScript {
    HWND owner = nullptr;
    std::string typed;       // put into the name field before Save; empty: Save with the name shown
    bool cancel = false;     // Cancel instead of Save
    int replaceAnswer = 0;   // the button pressed in the question before a replace; 0: none expected

    bool opened = false;
    std::string shownName;
    std::string folder;
    std::vector<std::string> types;
    int selectedType = -1;
    std::string question;
    bool closed = false;
};

std::vector<std::string> ComboItems(HWND combo) {
    std::vector<std::string> items;
    const LRESULT n = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        std::string item(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) + 1, '\0');
        item.resize(SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0])));
        items.push_back(item);
    }
    return items;
}

void Look(DialogScript& s, HWND dialog) {
    s.shownName = Text(GetDlgItem(dialog, kNameField));
    wchar_t folder[MAX_PATH + 1] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    s.folder = Utf8(folder);
    HWND types = GetDlgItem(dialog, kTypeList);
    s.types = ComboItems(types);
    s.selectedType = static_cast<int>(SendMessageA(types, CB_GETCURSEL, 0, 0));
}

void Answer(DialogScript& s, HWND dialog) {
    if (s.cancel) return PressBoxButton(dialog, IDCANCEL);
    if (s.typed.empty())
        PressBoxButton(dialog, IDOK);
    else
        AnswerSaveDialog(dialog, s.typed);
    if (!s.replaceAnswer) return;
    HWND question = WaitForBox(dialog);
    if (!question) return;
    s.question = BoxText(question);
    PressBoxButton(question, s.replaceAnswer);
    if (s.replaceAnswer != IDNO) return;
    WaitUntil(10000, [&] { return !IsWindow(question); });
    PressBoxButton(dialog, IDCANCEL);
}

DWORD WINAPI RunScript(void* context) {
    auto& s = *static_cast<DialogScript*>(context);
    HWND dialog = WaitForBox(s.owner);
    if (!dialog) return 0;
    s.opened = true;
    Look(s, dialog);
    Answer(s, dialog);
    s.closed = WaitUntil(10000, [&] { return !IsWindow(dialog); });
    if (!s.closed) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);  // never leave the test waiting on it
    return 0;
}

class SaveDialogTest : public ::testing::Test {
protected:
    TempDir dir;
    HWND owner = CreateWindowA("STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    Win32Shell shell;

    ~SaveDialogTest() override { DestroyWindow(owner); }

    // Opens the dialog with the name; the script answers it. Returns what AskSaveFileName returned.
    bool Ask(DialogScript& script, std::string& name) {
        shell.SetOwner(owner);
        script.owner = owner;
        HANDLE thread = CreateThread(nullptr, 0, RunScript, &script, 0, nullptr);
        const bool confirmed = shell.AskSaveFileName("TXT|*.txt|All|*.*", name);
        WaitForSingleObject(thread, 30000);
        CloseHandle(thread);
        EXPECT_TRUE(script.opened);
        EXPECT_TRUE(script.closed);
        return confirmed;
    }
};

}  // namespace

TEST_F(SaveDialogTest, OpensOnTheGivenNameInItsFolderWithTheTextFilterChosen) {
    dir.Dir("out");
    std::string name = dir.path + "\\out\\first.txt";
    DialogScript script;
    EXPECT_TRUE(Ask(script, name));
    EXPECT_EQ(script.shownName, "first.txt");
    EXPECT_EQ(LowerCase(script.folder), LowerCase(dir.path + "\\out"));
    EXPECT_EQ(script.types, (std::vector<std::string>{"TXT", "All"}));
    EXPECT_EQ(script.selectedType, 0);
    EXPECT_EQ(LowerCase(name), LowerCase(dir.path + "\\out\\first.txt")) << "Save with the name it opened on";
}

TEST_F(SaveDialogTest, ReturnsTheTypedNameWithoutAddingAnExtension) {
    std::string name;
    DialogScript script;
    script.typed = dir.path + "\\list";
    EXPECT_TRUE(Ask(script, name));
    EXPECT_EQ(script.shownName, "");
    EXPECT_EQ(LowerCase(name), LowerCase(dir.path + "\\list"));
}

TEST_F(SaveDialogTest, CancelReturnsFalseAndKeepsTheName) {
    std::string name = dir.path + "\\kept.txt";
    DialogScript script;
    script.cancel = true;
    EXPECT_FALSE(Ask(script, name));
    EXPECT_EQ(name, dir.path + "\\kept.txt");
}

TEST_F(SaveDialogTest, AsksBeforeReplacingAFileAndReturnsItOnlyWhenConfirmed) {
    dir.Write("old.txt", "old");
    const struct {
        int answer;
        bool saved;
        std::string name;  // in lower case
    } cases[] = {
        {IDYES, true, LowerCase(dir.path + "\\old.txt")},
        {IDNO, false, ""},  // the dialog stays open: closed only by the Cancel after the question
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::string name;
        DialogScript script;
        script.typed = dir.path + "\\old.txt";
        script.replaceAnswer = c.answer;
        EXPECT_EQ(Ask(script, name), c.saved);
        EXPECT_EQ(script.question, kReplaceQuestion);
        EXPECT_EQ(LowerCase(name), c.name);
    }
}
