/*
 * Keeps the choices of a fit and shows the plan that follows from them. Most events change one
 * choice and then refit, so the plan on screen matches the fields; applying and saving use the
 * session's last plan instead. While the dialog writes its own fields, a shared flag makes Fire
 * ignore the events this raises. Open must come first, as it sets the starting choices.
 */
#include "ui/fit_dialog.h"

namespace {

const char* const kDiscSaveFilter =
    "M3U play list (*.m3u)|*.m3u|M3U8 play list, UTF-8 (*.m3u8)|*.m3u8|PLS play list (*.pls)|*.pls";
const char* const kFitEscStops = " (Esc stops)";
// The ways in the order of their radio buttons.
constexpr FitWay kWays[] = {FitWay::Best, FitWay::InOrder, FitWay::Random};

}  // namespace

void FitDialog::Open() {
    ChoosePreset(0);
    Ways[0]->SetChecked(true);
    Discs[0]->SetChecked(true);
    fields_.way = FitWay::Best;
    fields_.split = false;
    Refit();
}

// The chosen preset also fills in the gap and track fields. They must be written to the controls,
// because Refit reads both back from there and would otherwise overwrite the preset's values.
void FitDialog::ChoosePreset(int k) {
    fields_ = WithPreset(fields_, k);
    writing_ = true;
    for (int i = 0; i < 4; ++i) Presets[i]->SetChecked(i == k);
    Typed->SetChecked(false);
    GapEdit->SetText(fields_.gap);
    TracksEdit->SetText(fields_.tracks);
    writing_ = false;
}

bool FitDialog::Fire(int control) {
    if (writing_) return false;
    switch (control) {
        case fit_id::Preset1:
        case fit_id::Preset2:
        case fit_id::Preset3:
        // Relies on the presets' numbers being consecutive: Preset3 is 302, so k is 2.
        case fit_id::Preset4: ChoosePreset(control - fit_id::Preset1); break;
        case fit_id::LengthEdit:
            // Typing a length selects the typed choice by itself.
            writing_ = true;
            for (CheckBox* preset : Presets) preset->SetChecked(false);
            Typed->SetChecked(true);
            writing_ = false;
            fields_.length = FitFields::kTyped;
            break;
        case fit_id::Typed: fields_.length = FitFields::kTyped; break;
        case fit_id::WayBest:
        case fit_id::WayInOrder:
        case fit_id::WayRandom: fields_.way = kWays[control - fit_id::WayBest]; break;
        case fit_id::OneDisc:
        case fit_id::Split: fields_.split = control == fit_id::Split; break;
        // Without a result from Apply the dialog stays open.
        case fit_id::ApplyButton: applied_ = session_.Apply(); return applied_.has_value();
        case fit_id::SaveButton: SaveDiscs(); return false;
        case fit_id::CancelButton: return true;
        case fit_id::DiscList:
        case fit_id::LeftOutList:
        case fit_id::Status:
        case fit_id::LengthError: return false;
        // The gap and track fields need no case of their own: Refit reads their texts.
        default: break;
    }
    Refit();
    return false;
}

void FitDialog::Refit() {
    fields_.typedLength = LengthEdit->Text();
    fields_.gap = GapEdit->Text();
    fields_.tracks = TracksEdit->Text();
    ShowPlan(session_.Fit(fields_, *this));
}

bool FitDialog::Show(const std::string& text) {
    Status->SetText(text + kFitEscStops);
    // False tells the session to stop.
    return !pump_.PumpAndAskStop();
}

void FitDialog::ShowPlan(FitView view) {
    shown_ = std::move(view);
    LengthError->SetText(shown_.fieldError);
    discLines_.texts = shown_.discs;
    DiscList->Show(discLines_, static_cast<int>(discLines_.texts.size()));
    leftOutLines_.texts = shown_.leftOut;
    LeftOutList->Show(leftOutLines_, static_cast<int>(leftOutLines_.texts.size()));
    Status->SetText(shown_.status);
    ApplyButton->SetEnabled(shown_.planned);
    SaveButton->SetEnabled(shown_.planned);
}

void FitDialog::SaveDiscs() {
    if (!session_.HasPlan() || !shell_.AskSaveFileName(kDiscSaveFilter, playlistFileName_, "m3u")) return;
    const std::string question = session_.ReplaceQuestion(playlistFileName_);
    // A No writes nothing, but the chosen name is kept and offered next time.
    if (!question.empty() && !shell_.AskYesNo(question)) return;
    Status->SetText(session_.SaveDiscs(playlistFileName_));
}
