#include "ui/fit_dialog.h"

#include "platform/text_path.h"
#include "tracklist/fit_text.h"
#include "tracklist/playlist/playlist_entries.h"
#include "tracklist/playlist/playlist_file.h"
#include "tracklist/playlist/playlist_write.h"

namespace {

constexpr uint32_t kFitAnswerEveryMs = 40;
constexpr uint32_t kMostGap = 10;
const char* const kDiscSaveFilter =
    "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|PLS play list (*.pls)|*.pls";

// Shows how far timing or a split has come in the status line, keeps the
// window answering, and stops on Esc.
class StatusProgress : public FitProgress {
public:
    StatusProgress(const FitServices& services, Control& status, const char* doing)
        : s_(services), status_(status), doing_(doing), last_(services.clock.Milliseconds()) {}

    bool Continue(int32_t done, int32_t total) override {
        const uint32_t now = s_.clock.Milliseconds();
        if (now - last_ < kFitAnswerEveryMs) return true;
        last_ = now;
        status_.SetText(std::string(doing_) + " " + std::to_string(done) + " of " + std::to_string(total) +
                        " entries (Esc stops)");
        return !s_.pump.PumpAndAskStop();
    }

private:
    const FitServices& s_;
    Control& status_;
    const char* doing_;
    uint32_t last_;
};

// A whole number of digits alone, within the bounds.
bool ReadWhole(const std::string& text, uint32_t most, uint32_t& value) {
    uint64_t number = 0;
    if (!ReadDigits(text, 6, number) || number > most) return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// The file of disc n: NAME-n.ext beside the name chosen.
std::string DiscFileName(const std::string& chosen, size_t n) {
    const size_t dot = chosen.find_last_of('.');
    const size_t slash = chosen.find_last_of('\\');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? chosen.substr(0, dot) : chosen;
    return stem + "-" + std::to_string(n) + (hasExtension ? chosen.substr(dot) : ".m3u");
}

// The length typed, not a preset's.
constexpr int kTypedLength = -1;
// The ways in the order of their radio buttons.
constexpr FitWay kWays[] = {FitWay::Best, FitWay::InOrder, FitWay::Random};

}  // namespace

void FitDialog::Open() {
    ChoosePreset(0);
    Ways[0]->SetChecked(true);
    Discs[0]->SetChecked(true);
    way_ = FitWay::Best;
    split_ = false;
    Refit();
}

void FitDialog::ChoosePreset(int k) {
    const LengthPreset& preset = LengthPresets()[k];
    writing_ = true;
    length_ = k;
    for (int i = 0; i < 4; ++i) Presets[i]->SetChecked(i == k);
    Typed->SetChecked(false);
    GapEdit->SetText(std::to_string(preset.gapSeconds));
    TracksEdit->SetText(preset.maxTracks > 0 ? std::to_string(preset.maxTracks) : "");
    writing_ = false;
}

bool FitDialog::Fire(int control) {
    if (writing_) return false;
    switch (control) {
        case fit_id::Preset1:
        case fit_id::Preset2:
        case fit_id::Preset3:
        case fit_id::Preset4: ChoosePreset(control - fit_id::Preset1); break;
        case fit_id::LengthEdit:
            writing_ = true;
            for (CheckBox* preset : Presets) preset->SetChecked(false);
            Typed->SetChecked(true);
            writing_ = false;
            length_ = kTypedLength;
            break;
        case fit_id::Typed: length_ = kTypedLength; break;
        case fit_id::WayBest:
        case fit_id::WayInOrder:
        case fit_id::WayRandom: way_ = kWays[control - fit_id::WayBest]; break;
        case fit_id::OneDisc:
        case fit_id::Split: split_ = control == fit_id::Split; break;
        case fit_id::ApplyButton: Apply(); return applied_;
        case fit_id::SaveButton: SaveDiscs(); return false;
        case fit_id::CancelButton: return true;
        case fit_id::DiscList:
        case fit_id::LeftOutList:
        case fit_id::Status:
        case fit_id::LengthError: return false;
        default: break;
    }
    Refit();
    return false;
}

// The choices as the fields show them; false, with the reason beside the
// fields, when one of them is not a choice.
bool FitDialog::ReadChoices(FitChoices& choices) {
    uint32_t length = length_ == kTypedLength ? 0 : LengthPresets()[length_].seconds;
    if (length_ == kTypedLength && !ParseLength(LengthEdit->Text(), length)) {
        LengthError->SetText("Type a length as m:ss or h:mm:ss");
        return false;
    }
    uint32_t gap = 0;
    if (!ReadWhole(GapEdit->Text(), kMostGap, gap)) {
        LengthError->SetText("The gap is a whole number of seconds, 0 to 10");
        return false;
    }
    uint32_t tracks = 0;
    if (!TracksEdit->Text().empty() && (!ReadWhole(TracksEdit->Text(), MaxEntries, tracks) || tracks == 0)) {
        LengthError->SetText("At most: a number of tracks from 1, or empty for no limit");
        return false;
    }
    LengthError->SetText("");
    choices.lengthSeconds = length;
    choices.gapSeconds = gap;
    choices.maxTracks = static_cast<int32_t>(tracks);
    choices.way = way_;
    choices.split = split_;
    return true;
}

void FitDialog::ShowNothing(const std::string& why) {
    plan_ = {};
    fullness_.clear();
    DiscList->Clear();
    LeftOutList->Clear();
    Status->SetText(why);
    ApplyButton->SetEnabled(false);
    SaveButton->SetEnabled(false);
}

void FitDialog::Refit() {
    if (!ReadChoices(choices_)) return ShowNothing("");
    if (!timed_) {
        StatusProgress progress(s_, *Status, "Timing");
        lengths_ = TimeEntries(s_.store, s_.entries, s_.files, &progress, s_.cache);
        if (lengths_.stopped) return ShowNothing("Timing stopped: press Fit to time the entries again");
        timed_ = true;
    }
    StatusProgress progress(s_, *Status, "Placed");
    plan_ = FitToLength(lengths_.items, choices_, s_.random, &progress);
    ShowPlan();
}

void FitDialog::ShowPlan() {
    discLines_.texts.clear();
    fullness_.clear();
    for (size_t d = 0; d < plan_.discs.size(); ++d) {
        discLines_.texts.push_back(DiscLine(d + 1, plan_.discs[d], choices_.lengthSeconds));
        fullness_.push_back(DiscFullness(plan_.discs[d], choices_.lengthSeconds));
    }
    DiscList->Show(discLines_, static_cast<int>(discLines_.texts.size()));
    leftOutLines_.texts = LeftOutLines(plan_, lengths_.untimed, s_.store);
    LeftOutList->Show(leftOutLines_, static_cast<int>(leftOutLines_.texts.size()));
    const bool any = !plan_.discs.empty();
    Status->SetText(plan_.stopped ? "Stopped: the discs placed so far are shown"
                    : any         ? ""
                                  : "No entry fits the length");
    ApplyButton->SetEnabled(any);
    SaveButton->SetEnabled(any);
}

void FitDialog::Apply() {
    if (plan_.discs.empty()) return;
    appliedOrder_.clear();
    for (const FitDisc& disc : plan_.discs)
        appliedOrder_.insert(appliedOrder_.end(), disc.entries.begin(), disc.entries.end());
    applied_ = true;
}

void FitDialog::SaveDiscs() {
    std::string& chosen = *save_.playlistFileName;
    if (plan_.discs.empty() || !s_.shell.AskSaveFileName(kDiscSaveFilter, chosen, "m3u")) return;
    const size_t count = plan_.discs.size();
    bool taken = false;
    for (size_t d = 1; d <= count && !taken; ++d) {
        FoundItem found;
        taken = s_.files.Lookup(DiscFileName(chosen, d), found);
    }
    if (taken && !s_.shell.AskYesNo(FileNameOf(DiscFileName(chosen, 1)) + " to " + FileNameOf(DiscFileName(chosen, count)) +
                                    ": some of these files already exist.\nDo you want to replace them?"))
        return;
    for (size_t d = 0; d < count; ++d) {
        const std::vector<PlaylistItem> items =
            PlaylistItems(s_.store, plan_.discs[d].entries, s_.files, save_.rateText, save_.exactTimes, s_.cache);
        const std::string name = DiscFileName(chosen, d + 1);
        s_.files.ReplaceContent(name, PlaylistBytes(items, name, PlaylistKindOf(name), s_.codePage, save_.choices).bytes);
    }
    Status->SetText("Saved " + std::to_string(count) + (count == 1 ? " play list: " : " play lists: ") +
                    FileNameOf(DiscFileName(chosen, 1)) + (count == 1 ? "" : " to " + FileNameOf(DiscFileName(chosen, count))));
}
