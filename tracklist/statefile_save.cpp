// Writing the state file when the user leaves with Exit.
#include "tracklist/statefile.h"
#include "tracklist/statefile_options.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

constexpr const char* LineEnd = "\r\n";

// The position text and the rate text pass through PadZeros before they are stored; the four flags
// come straight from their boxes.
podatki OptionsOf(const Tform1& form) {
    podatki options;
    options.AddSubFlag = OptionFlag(form.CheckBox5->Checked());
    options.AddMp3Flag = OptionFlag(form.CheckBox10->Checked());
    options.UpcaseDirFlag = OptionFlag(form.CheckBox6->Checked());
    options.RateText = form.Edit2->Text();
    PadZeros(3, options.RateText);
    options.RandomFlag = OptionFlag(form.CheckBox9->Checked());
    options.PositionText = std::to_string(form.CurrentIndex);
    PadZeros(5, options.PositionText);
    return options;
}

// An entry's flag follows its path directly, and AddLoadedEntry takes it off as the line's last
// character. The options line goes last because ReadEntries looks for it only there.
std::string StateFileBytes(const Tform1& form) {
    std::string bytes;
    for (int i = 0; i < form.EntryCount; ++i)
        bytes += form.Paths[i] + (form.Played[i] == 1 ? 'A' : 'B') + LineEnd;
    return bytes + OptionsLine(OptionsOf(form)) + LineEnd;
}

}  // namespace

void Tform1::SaveState() {
    // Done before the bytes are made, since the index becomes the position text: -1 is saved as 0.
    if (CurrentIndex < 0) CurrentIndex = 0;
    Files->ReplaceContent(StateFilePath(*Files), StateFileBytes(*this));
}

void Tform1::Button5Click() {
    SaveState();
    Desktop->CloseForm();
}
