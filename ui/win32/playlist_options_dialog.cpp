/*
 * Lets the user edit a copy of the play list choices in a modal dialog whose controls are made at
 * run time. Ask puts the copy, the kind, the font and the DPI in a Session and passes its address
 * through the dialog call; OptionsProc keeps that pointer in DWLP_USER from WM_INITDIALOG on,
 * where it creates, fills and places everything. OK reads the controls back into the copy, and Ask
 * hands it to the caller. Any other answer leaves the caller's choices as they were.
 */
#include "ui/win32/playlist_options_dialog.h"

#include <vector>

#include "platform/win32/wide_text.h"
#include "tracklist/playlist/playlist_options_view.h"
#include "ui/layout.h"
#include "ui/win32/dpi.h"

namespace {

using namespace options_id;

// The client size must enclose the rows of kRows: the widest group box ends at 8 + 364 = 372,
// leaving 8 at the right, and the buttons end at 292 + 23 = 315, leaving 7 below.
constexpr int kOptionsClientWidth = 380;
constexpr int kOptionsClientHeight = 322;

struct OptionRow {
    int id;
    const wchar_t* windowClass;
    DWORD style;
    int left, top, width, height;
    const char* text;
};

constexpr DWORD kGroup = BS_GROUPBOX;
// WS_GROUP starts a run of controls that lasts until the next one with WS_GROUP. The arrow keys
// move within a run, and a click on an automatic radio button clears the others in it, so the
// first button of every choice needs this style.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// WS_GROUP on a label ends the run of radio buttons before it, which keeps FOLDER and PREFIX out
// of the paths' buttons.
constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
constexpr DWORD kField = ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER;

// The dialog's design at 96 DPI, in tab order.
const OptionRow kRows[] = {
    {PathsGroup, L"BUTTON", kGroup, 8, 6, 364, 142, "Paths"},
    {PathsBelow, L"BUTTON", kFirstRadio, 16, 22, 348, 17, "Relative below the play list's folder, others absolute"},
    {PathsRelative, L"BUTTON", kRadio, 16, 40, 348, 17, "Relative to the play list (..\\ where a file lies outside it)"},
    {PathsAbsolute, L"BUTTON", kRadio, 16, 58, 348, 17, "Absolute"},
    {PathsDevice, L"BUTTON", kRadio, 16, 76, 348, 17, "For another device: replace FOLDER with PREFIX"},
    {FolderLabel, L"STATIC", kLabel, 34, 99, 52, 13, "FOLDER:"},
    {Folder, L"EDIT", kField, 90, 96, 274, 21, ""},
    {PrefixLabel, L"STATIC", kLabel, 34, 123, 52, 13, "PREFIX:"},
    {Prefix, L"EDIT", kField, 90, 120, 274, 21, ""},
    {SeparatorsGroup, L"BUTTON", kGroup | WS_GROUP, 8, 154, 112, 62, "Separators"},
    {Backslash, L"BUTTON", kFirstRadio, 16, 170, 96, 17, "\\"},
    {Slash, L"BUTTON", kRadio, 16, 188, 96, 17, "/"},
    {TextGroup, L"BUTTON", kGroup | WS_GROUP, 128, 154, 244, 80, "Text"},
    {TextAnsi, L"BUTTON", kFirstRadio, 136, 170, 228, 17, "ANSI while every name fits"},
    {TextUtf8, L"BUTTON", kRadio, 136, 188, 228, 17, "UTF-8"},
    {TextUtf8WithMark, L"BUTTON", kRadio, 136, 206, 228, 17, "UTF-8 with a byte-order mark"},
    {LineEndsGroup, L"BUTTON", kGroup | WS_GROUP, 8, 222, 112, 62, "Line ends"},
    {CrLf, L"BUTTON", kFirstRadio, 16, 238, 96, 17, "CR LF"},
    {Lf, L"BUTTON", kRadio, 16, 256, 96, 17, "LF"},
    {IDOK, L"BUTTON", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 216, 292, 75, 23, "OK"},
    {IDCANCEL, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 297, 292, 75, 23, "Cancel"},
};

// Each choice's radio buttons, in the order of its enumeration.
const int kPathIds[] = {PathsBelow, PathsRelative, PathsAbsolute, PathsDevice};
const int kSeparatorIds[] = {Backslash, Slash};
const int kTextIds[] = {TextAnsi, TextUtf8, TextUtf8WithMark};
const int kLineEndIds[] = {CrLf, Lf};

// What OptionsProc works on while the dialog is open. The choices are a reference to Ask's local
// copy, which stays alive because the dialog call returns only after the dialog has closed.
struct Session {
    PlaylistChoices& choices;
    PlaylistKind kind;
    HFONT font;
    int dpi;
};

// The choice's numeric value is the index into ids. CheckRadioButton clears the whole range of ids
// from the first to the last before checking one, so a group's ids must be consecutive, with the
// array's ends as the range's ends.
template <class Choice, size_t N>
void ShowChoice(HWND dialog, Choice choice, const int (&ids)[N]) {
    CheckRadioButton(dialog, ids[0], ids[N - 1], ids[static_cast<size_t>(choice)]);
}

// The inverse of ShowChoice: the index of the checked button becomes the value, so Slash checked
// in kSeparatorIds gives 1. With no button checked the result is the value 0.
template <class Choice, size_t N>
Choice ReadChoice(HWND dialog, const int (&ids)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (IsDlgButtonChecked(dialog, ids[i]) == BST_CHECKED) return static_cast<Choice>(i);
    return static_cast<Choice>(0);
}

// The buffer has one more character than the reported length, since GetWindowTextW counts the
// terminating null in the size it is given. Its result excludes the null, so the second resize
// trims to the text itself; an empty field goes from one character to none.
std::string FieldText(HWND dialog, int id) {
    HWND field = GetDlgItem(dialog, id);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(field, &text[0], static_cast<int>(text.size()))));
    return Utf8(text);
}

// Reads the path rule from the buttons rather than from the session, whose choices do not change
// until OK.
void EnableDeviceFields(HWND dialog) {
    const bool enabled = DeviceFieldsEnabled(ReadChoice<PathRule>(dialog, kPathIds));
    for (const int id : {FolderLabel, Folder, PrefixLabel, Prefix}) EnableWindow(GetDlgItem(dialog, id), enabled);
}

// The style, class and position come from the table, and the id travels in the menu argument, as
// it does for child windows.
void CreateRows(HWND dialog, const Session& session) {
    for (const OptionRow& row : kRows) {
        // Comparing with a std::wstring compares the characters; two plain pointers would compare
        // addresses.
        HWND control = CreateWindowExW(row.windowClass == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0,
                                       row.windowClass, Wide(row.text).c_str(), WS_CHILD | WS_VISIBLE | row.style,
                                       Scaled(row.left, session.dpi), Scaled(row.top, session.dpi),
                                       Scaled(row.width, session.dpi), Scaled(row.height, session.dpi), dialog,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), nullptr, nullptr);
        // A control made with CreateWindowExW starts with the system font. It does not own the
        // font it is given here, so Ask must keep the font until the dialog has gone.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(session.font), FALSE);
        // Under the buttons they frame, so that a click on one reaches the button.
        if ((row.style & BS_TYPEMASK) == BS_GROUPBOX) SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// The dialog's client area sized to the design and centred on its owner.
void Place(HWND dialog, int dpi) {
    // The rectangle starts as the client area and AdjustWindowRectEx moves its edges outwards for
    // the border and caption, so left and top can turn negative and the full size is the
    // difference of the edges.
    RECT frame = {0, 0, Scaled(kOptionsClientWidth, dpi), Scaled(kOptionsClientHeight, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    RECT owner = {};
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centring halves the space left over: with an owner from 100 to 900 and a width of 400, left
    // is (100 + 900 - 400) / 2 = 300, which leaves 200 on both sides.
    SetWindowPos(dialog, nullptr, (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2,
                 width, height, SWP_NOZORDER);
}

// Fills the controls from the view for this kind of play list, which also says whether the text
// encoding can be chosen.
void Show(HWND dialog, const Session& session) {
    const PlaylistOptionsView view = PlaylistOptionsViewOf(session.choices, session.kind);
    const PlaylistChoices& c = view.shown;
    ShowChoice(dialog, c.paths, kPathIds);
    SetWindowTextW(GetDlgItem(dialog, Folder), Wide(c.folder).c_str());
    SetWindowTextW(GetDlgItem(dialog, Prefix), Wide(c.prefix).c_str());
    ShowChoice(dialog, c.separator, kSeparatorIds);
    ShowChoice(dialog, c.text, kTextIds);
    for (const int id : kTextIds) EnableWindow(GetDlgItem(dialog, id), view.textEnabled);
    ShowChoice(dialog, c.lineEnd, kLineEndIds);
    // Must follow the path rule's ShowChoice, because it reads the checked button. Checking a
    // button from code sends no click, so WM_COMMAND would not do this.
    EnableDeviceFields(dialog);
}

// Gathers the controls into a fresh set and passes it with the previous choices and the kind to
// AcceptedPlaylistChoices, whose result replaces the session's.
void Read(HWND dialog, Session& session) {
    PlaylistChoices entered;
    entered.paths = ReadChoice<PathRule>(dialog, kPathIds);
    entered.folder = FieldText(dialog, Folder);
    entered.prefix = FieldText(dialog, Prefix);
    entered.separator = ReadChoice<PathSeparator>(dialog, kSeparatorIds);
    entered.text = ReadChoice<PlaylistText>(dialog, kTextIds);
    entered.lineEnd = ReadChoice<LineEnd>(dialog, kLineEndIds);
    session.choices = AcceptedPlaylistChoices(session.choices, entered, session.kind);
}

INT_PTR CALLBACK OptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that arrive before WM_INITDIALOG; those fall through to the default cases,
    // which do not touch it.
    auto* session = reinterpret_cast<Session*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            session = reinterpret_cast<Session*>(lParam);
            CreateRows(dialog, *session);
            Show(dialog, *session);
            Place(dialog, session->dpi);
            // Returning FALSE after setting the focus keeps the dialog manager from moving it to a
            // control of its own choice.
            SetFocus(GetDlgItem(dialog, kPathIds[static_cast<size_t>(session->choices.paths)]));
            return FALSE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    Read(dialog, *session);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                // Esc and the caption's close button arrive here too, as the system turns both
                // into IDCANCEL.
                case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
                case PathsBelow:
                case PathsRelative:
                case PathsAbsolute:
                // An automatic radio button has already changed its check when its click is
                // reported, so the new rule is what gets read.
                case PathsDevice: EnableDeviceFields(dialog); return TRUE;
                default: return FALSE;
            }
        default: return FALSE;
    }
}

// An empty dialog template with the title: the controls are made when it opens.
std::vector<WORD> DialogTemplate(const std::wstring& title) {
    // The fixed head is followed directly by the menu, class and title as 16-bit words. The head's
    // fields are set before anything is appended, since growing the vector can move its memory and
    // leave the pointer dangling. The zeroed control count says that no control descriptions
    // follow.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // A provisional size in dialog units; Place sets the real one in pixels.
    head->cx = 100;
    head->cy = 50;
    words.push_back(0);  // no menu
    words.push_back(0);  // the standard dialog class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

}  // namespace

bool Win32PlaylistOptionsDialog::Ask(PlaylistChoices& choices, PlaylistKind kind) {
    const int dpi = WindowDpi(owner_);
    HFONT font = CreateDesignFont(kForm.namesFontName, dpi);
    PlaylistChoices edited = choices;
    Session session{edited, kind, font, dpi};
    const std::vector<WORD> dialog = DialogTemplate(L"Play list options");
    const INT_PTR answer =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(dialog.data()),
                                owner_, OptionsProc, reinterpret_cast<LPARAM>(&session));
    // The modal call has returned, so no control still draws with the font.
    DeleteObject(font);
    if (answer != IDOK) return false;
    choices = edited;
    return true;
}
