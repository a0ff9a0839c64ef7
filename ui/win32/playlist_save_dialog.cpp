/*
 * Extends the system's save dialog with a panel of play list choices. Ask supplies an empty child
 * template and a hook; on WM_INITDIALOG the hook ties the panel window to its ChoicesPanel, and
 * Open creates the controls. From then on clicks and typing change the entered choices, while
 * notices from the save dialog update the kind of play list, and Show brings the buttons in line
 * with both. The caller's choices change only after a successful save.
 */
#include "ui/win32/playlist_save_dialog.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/dialog_filter.h"
#include "platform/win32/wide_text.h"
#include "tracklist/playlist/playlist_options_view.h"
#include "ui/layout.h"
#include "ui/win32/dialog_controls.h"
#include "ui/win32/dpi.h"

namespace {

using namespace options_id;

// The design's outer size: the Paths box ends at 8 + 492 = 500, leaving 8 at the right, and the
// lower boxes end at 148 + 80 = 228, leaving 6 below.
constexpr int kPanelWidth = 508;
constexpr int kPanelHeight = 234;

// The panel's design at 96 DPI, in tab order, below the save dialog's own
// controls: the paths across it, the three smaller choices side by side.
const DialogRow kPanelRows[] = {
    {PathsGroup, Part::Group, 8, 0, 492, 142, "Paths"},
    {PathsBelow, Part::FirstRadio, 16, 16, 476, 17, "Relative below the play list's folder, others absolute"},
    {PathsRelative, Part::Radio, 16, 34, 476, 17, "Relative to the play list (..\\ where a file lies outside it)"},
    {PathsAbsolute, Part::Radio, 16, 52, 476, 17, "Absolute"},
    {PathsDevice, Part::Radio, 16, 70, 476, 17, "For another device: replace FOLDER with PREFIX"},
    {FolderLabel, Part::Label, 34, 93, 52, 13, "FOLDER:"},
    {Folder, Part::Edit, 90, 90, 402, 21, ""},
    {PrefixLabel, Part::Label, 34, 117, 52, 13, "PREFIX:"},
    {Prefix, Part::Edit, 90, 114, 402, 21, ""},
    {SeparatorsGroup, Part::Group, 8, 148, 112, 80, "Separators"},
    {Backslash, Part::FirstRadio, 16, 164, 96, 17, "\\"},
    {Slash, Part::Radio, 16, 182, 96, 17, "/"},
    {TextGroup, Part::Group, 128, 148, 244, 80, "Text"},
    {TextAnsi, Part::FirstRadio, 136, 164, 228, 17, "ANSI while every name fits"},
    {TextUtf8, Part::Radio, 136, 182, 228, 17, "UTF-8"},
    {TextUtf8WithMark, Part::Radio, 136, 200, 228, 17, "UTF-8 with a byte-order mark"},
    {LineEndsGroup, Part::Group, 380, 148, 120, 80, "Line ends"},
    {CrLf, Part::FirstRadio, 388, 164, 104, 17, "CR LF"},
    {Lf, Part::Radio, 388, 182, 104, 17, "LF"},
};

// Each choice's radio buttons, in the order of its values, and the choice they set.
struct RadioGroup {
    // The ids run consecutively from first in the order of the values, so an id minus first is the
    // choice's value: Slash, one past Backslash, stands for 1. A reordering of either the ids or
    // the enumeration has to be made in both.
    int first;
    int count;
    int (*get)(const PlaylistChoices&);
    void (*set)(PlaylistChoices&, int);
};

// The member is a template argument, not a captured value, so the lambdas capture nothing and can
// convert to the plain function pointers of RadioGroup.
template <class Choice, Choice PlaylistChoices::*member>
constexpr RadioGroup Group(int first, int count) {
    return {first, count, [](const PlaylistChoices& c) { return static_cast<int>(c.*member); },
            [](PlaylistChoices& c, int value) { c.*member = static_cast<Choice>(value); }};
}

const RadioGroup kGroups[] = {
    Group<PathRule, &PlaylistChoices::paths>(PathsBelow, 4),
    Group<PathSeparator, &PlaylistChoices::separator>(Backslash, 2),
    Group<PlaylistText, &PlaylistChoices::text>(TextAnsi, 3),
    Group<LineEnd, &PlaylistChoices::lineEnd>(CrLf, 2),
};

// The panel while the dialog is open: the choices as the user leaves them,
// shown for the kind of play list the dialog is about to save.
class ChoicesPanel {
public:
    // The filter is held by reference and must outlive the panel; the choices are copied, so edits
    // stay here until Ask collects them.
    ChoicesPanel(const std::string& filter, const PlaylistChoices& choices, int dpi)
        : filter_(filter), entered_(choices), dpi_(dpi) {}
    const PlaylistChoices& Entered() const { return entered_; }
    static UINT_PTR CALLBACK Hook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Open(HWND panel);
    void OnCommand(int id, int code);
    void FollowKind(const OPENFILENAMEW& dialog);
    void Show();

    const std::string& filter_;
    PlaylistChoices entered_;
    int dpi_;
    // A starting value for the first Show, in effect until a notice from the dialog leads to
    // FollowKind.
    PlaylistKind kind_ = PlaylistKind::M3u;
    HWND panel_ = nullptr;
    DialogControls controls_;
};

// The panel is a child of the save dialog, so its parent supplies the font. The font belongs to
// that dialog and is not deleted here.
void ChoicesPanel::Open(HWND panel) {
    panel_ = panel;
    const HWND dialog = GetParent(panel);
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    controls_.Create(panel, kPanelRows, std::size(kPanelRows), font, dpi_);
    // Widens the panel beyond the design where the controls' right edge lies further out, and
    // replaces the template's provisional size.
    SetWindowPos(panel, nullptr, 0, 0, std::max<LONG>(Scaled(kPanelWidth, dpi_), controls_.RightEdge(dpi_)),
                 Scaled(kPanelHeight, dpi_), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const PlaylistChoices given = entered_;  // each field's change reports its text as it is set
    SetWindowTextUtf8(controls_.Find(Folder)->Handle(), given.folder);
    SetWindowTextUtf8(controls_.Find(Prefix)->Handle(), given.prefix);
    Show();
}

// A radio button's click sets its choice; FOLDER and PREFIX keep what is typed.
void ChoicesPanel::OnCommand(int id, int code) {
    // Typing leaves without Show, as the text of these fields does not decide what is checked or
    // enabled.
    if (code == EN_CHANGE && (id == Folder || id == Prefix)) {
        (id == Folder ? entered_.folder : entered_.prefix) = WindowText(controls_.Find(id)->Handle());
        return;
    }
    if (code != BN_CLICKED) return;
    // An id outside every group's range sets nothing. In the text group, which covers three ids,
    // the third sets the value 2.
    for (const RadioGroup& group : kGroups)
        if (id >= group.first && id < group.first + group.count) group.set(entered_, id - group.first);
    Show();
}

// The name typed and the type chosen say which kind of play list is saved.
void ChoicesPanel::FollowKind(const OPENFILENAMEW& dialog) {
    // The buffer is filled with zeros, so it reads as an empty name if the message writes nothing.
    std::vector<wchar_t> typed(MAX_PATH * 4, L'\0');
    SendMessageW(GetParent(panel_), CDM_GETSPEC, typed.size(), reinterpret_cast<LPARAM>(typed.data()));
    kind_ = KindBeingSaved(Utf8(typed.data()), FilterPattern(filter_, static_cast<int>(dialog.nFilterIndex)));
    Show();
}

// Checks the buttons from the view but leaves entered_ alone, so what a kind of play list shows
// does not overwrite what the user picked, and the pick is still there when the kind changes
// again. CheckRadioButton sends no clicks, so this does not lead back into OnCommand.
void ChoicesPanel::Show() {
    const PlaylistOptionsView view = PlaylistOptionsViewOf(entered_, kind_);
    for (const RadioGroup& group : kGroups)
        CheckRadioButton(panel_, group.first, group.first + group.count - 1, group.first + group.get(view.shown));
    for (const int id : {TextAnsi, TextUtf8, TextUtf8WithMark}) EnableWindow(GetDlgItem(panel_, id), view.textEnabled);
    for (const int id : {FolderLabel, Folder, PrefixLabel, Prefix})
        EnableWindow(GetDlgItem(panel_, id), DeviceFieldsEnabled(entered_.paths));
}

UINT_PTR CALLBACK ChoicesPanel::Hook(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<ChoicesPanel*>(reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
        // Stored before Open, because setting the fields' texts there already sends EN_CHANGE
        // through this hook.
        SetWindowLongPtrW(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
        self->Open(panel);
        return FALSE;  // the focus stays on the file name
    }
    auto* self = reinterpret_cast<ChoicesPanel*>(GetWindowLongPtrW(panel, DWLP_USER));
    // Messages that come before WM_INITDIALOG find no panel yet.
    if (!self) return FALSE;
    if (message == WM_COMMAND) self->OnCommand(LOWORD(wParam), HIWORD(wParam));
    if (message == WM_NOTIFY) {
        const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lParam);
        const UINT code = notice->hdr.code;
        // The first of these notices comes once the dialog is set up, the others when the file
        // type or the selection changes; all three can change the kind.
        if (code == CDN_INITDONE || code == CDN_TYPECHANGE || code == CDN_SELCHANGE) self->FollowKind(*notice->lpOFN);
    }
    return FALSE;
}

// An empty child dialog: the panel's controls are made when it opens.
std::vector<WORD> PanelTemplate() {
    // As the head is written through a pointer into the vector, its fields are set before the
    // insert, which can move the memory.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    // DS_CONTROL makes the panel act as part of the dialog around it, so that Tab moves between
    // the controls of both.
    head->style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_CONTROL | DS_3DLOOK;
    head->cx = 10;
    head->cy = 10;
    words.insert(words.end(), {0, 0, 0});  // no menu, the standard dialog class, no title
    return words;
}

}  // namespace

bool Win32PlaylistSaveDialog::Ask(const std::string& filter, std::string& fileName, PlaylistChoices& choices) {
    ChoicesPanel panel(filter, choices, WindowDpi(owner_));
    std::vector<WORD> panelTemplate = PanelTemplate();
    // The panel and the template are used by address while the dialog is open, so both are locals
    // that outlast this call.
    const bool saved = shell_.AskSaveFileName(filter, fileName, "m3u", [&](OPENFILENAMEW& dialog) {
        dialog.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
        // With OFN_ENABLETEMPLATEHANDLE this field holds the template's memory instead of a
        // module.
        dialog.hInstance = reinterpret_cast<HINSTANCE>(panelTemplate.data());
        dialog.lpfnHook = ChoicesPanel::Hook;
        dialog.lCustData = reinterpret_cast<LPARAM>(&panel);
    });
    // The kind comes from the final file name, not from the panel's last kind, so the accepted
    // choices fit the file that is written.
    if (saved) choices = AcceptedPlaylistChoices(choices, panel.Entered(), PlaylistKindOf(fileName));
    return saved;
}
