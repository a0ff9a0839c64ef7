// Restoring the track list, the options and the position from the state file
// at start-up.
#include <string_view>

#include "platform/run_error.h"
#include "platform/str_to_int.h"
#include "tracklist/estimate.h"
#include "tracklist/statefile.h"
#include "tracklist/statefile_lines.h"
#include "tracklist/statefile_options.h"
#include "tracklist/text.h"
#include "ui/form.h"

namespace {

// What reading the lines gave besides the entries themselves.
struct LoadOutcome {
    uint64_t totalSeconds = 0;
    int leftOut = 0;  // lines naming a file that found the list full
    std::string optionsLine;
};

void AddLoadedEntry(Tform1& form, const std::string& line, uint64_t seconds) {
    const int i = form.EntryCount;
    form.Paths[i] = line.substr(0, line.size() - 1);
    form.Entries[i] = form.Paths[i] + EntryDuration(seconds);
    form.Played[i] = line.back() == 'A' ? 1 : 0;
    if (form.Played[i] == 1) form.Entries[i] += PlayedMarker;
    ++form.EntryCount;
}

// Every line that names a file becomes an entry while the list has room; the
// last line is the options line unless it named a file.
LoadOutcome ReadEntries(Tform1& form, const std::vector<std::string>& lines) {
    LoadOutcome outcome;
    for (size_t i = 0; i < lines.size(); ++i) {
        uint64_t seconds = 0;
        if (!form.EstimateSeconds(lines[i], seconds)) {
            if (i + 1 == lines.size()) outcome.optionsLine = lines[i];
        } else if (form.EntryCount < MaxEntries) {
            AddLoadedEntry(form, lines[i], seconds);
            outcome.totalSeconds += seconds;
        } else {
            ++outcome.leftOut;
        }
    }
    return outcome;
}

// Runs one conversion; when it fails, shows the error and leaves the field as it was.
template <class Apply>
void ShowingConversionError(Tform1& form, Apply apply) {
    try {
        apply();
    } catch (const RunError& e) {
        form.Desktop->ShowError(e.what());
    }
}

void ApplyOptionsLine(Tform1& form, std::string_view line) {
    const OptionsFields fields = SplitOptionsLine(line);
    CheckBox* const boxes[] = {form.CheckBox5, form.CheckBox10, form.CheckBox6, form.CheckBox9};
    for (size_t i = 0; i < fields.flags.size(); ++i) boxes[i]->SetChecked(FlagChecked(fields.flags[i]));
    if (fields.rate)
        ShowingConversionError(form, [&] { form.Edit2->SetText(std::to_string(RateValue(*fields.rate))); });
    if (fields.position)
        ShowingConversionError(form, [&] { form.CurrentIndex = StrToInt(std::string(*fields.position)); });
}

void ShowLoadedEntries(Tform1& form, uint64_t totalSeconds) {
    for (int i = 0; i < form.EntryCount; ++i) {
        if (!form.CheckBox5->Checked())
            StripDirectory(form.Entries[i]);
        else if (form.CheckBox6->Checked())
            UpcaseDirectory(form.Entries[i]);
    }
    form.ListBox1->Fill(form.Entries, form.EntryCount);
    if (form.EntryCount < 1) return;
    form.ListBox1->SetItemIndex(form.CurrentIndex);
    form.CurrentIndex = form.ListBox1->ItemIndex();
    form.CurrentPath = form.CurrentIndex >= 0 ? form.Paths[form.CurrentIndex] : std::string();
    form.Label1->SetText(ListSummary(form.EntryCount, totalSeconds));
    form.Button4->SetEnabled(true);
}

void ReportEntriesLeftOut(Tform1& form, int leftOut) {
    if (leftOut == 0) return;
    form.Desktop->ShowMessage("The list is full: " + std::to_string(leftOut) +
                              " entries of the saved list were left out. The list shows what fitted.");
}

}  // namespace

bool Tform1::PathExists(const std::string& path) {
    return Files->Enumerate(path, faAnyFile, [](const FoundItem&) {});
}

bool Tform1::EstimateSeconds(const std::string& line, uint64_t& seconds) {
    const std::string rateText = Edit2->Text();
    if (line.size() < 2) return false;  // no path before the flag
    bool found = false;
    uint64_t size = 0;
    Files->Enumerate(line.substr(0, line.size() - 1), faAnyFile, [&](const FoundItem& item) {
        if (!found) size = item.Size;
        found = true;
    });
    if (found) seconds = EstimateTruncated(size, rateText);
    return found;
}

void Tform1::LoadState() {
    const std::string name = StateFilePath(*Files);
    if (!PathExists(name)) return;
    EntryCount = 0;
    const std::string bytes = Files->ReadContent(name);
    const LoadOutcome outcome = ReadEntries(*this, TextLines(bytes));
    ApplyOptionsLine(*this, outcome.optionsLine);
    ShowLoadedEntries(*this, outcome.totalSeconds);
    ReportEntriesLeftOut(*this, outcome.leftOut);
}
