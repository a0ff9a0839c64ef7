#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/pump.h"
#include "platform/shell.h"
#include "tracklist/fit_session.h"
#include "tracklist/list_view.h"
#include "ui/controls.h"

// The controls of the "Fit to length" dialog, numbered as its child windows are.
namespace fit_id {
enum FitControlId : int {
    Preset1 = 300, Preset2, Preset3, Preset4, Typed, LengthEdit, LengthError, GapEdit, TracksEdit,
    WayBest, WayInOrder, WayRandom, OneDisc, Split, DiscList, LeftOutList, Status, FitButton, ApplyButton,
    SaveButton, CancelButton,
};
}  // namespace fit_id

// "Fit to length": the length, the gap and the track limit, the way and the
// discs chosen; the plan shown before anything changes; Apply makes the list
// the planned entries, Save discs writes a play list per disc. Each event reads
// the fields, makes one call on the fit session and shows what it returned.
class FitDialog : public FitStatus {
public:
    // playlistFileName: the name Save discs offers; PlaylistFileName() is the one last chosen.
    FitDialog(FitSession& session, Shell& shell, MessagePump& pump, std::string playlistFileName)
        : session_(session), shell_(shell), pump_(pump), playlistFileName_(std::move(playlistFileName)) {}

    // Wired by the host before Open.
    CheckBox* Presets[4] = {};
    CheckBox* Typed = nullptr;
    Control* LengthEdit = nullptr;
    Control* LengthError = nullptr;
    Control* GapEdit = nullptr;
    Control* TracksEdit = nullptr;
    CheckBox* Ways[3] = {};   // best fit, in list order, at random
    CheckBox* Discs[2] = {};  // one disc, split the whole list
    ListBox* DiscList = nullptr;
    ListBox* LeftOutList = nullptr;
    Control* Status = nullptr;
    Control* ApplyButton = nullptr;
    Control* SaveButton = nullptr;

    // The dialog is shown: the first length chosen, the entries timed, the plan shown.
    void Open();
    // A control's event, by its number: true when the dialog is to close.
    bool Fire(int control);
    // How full each disc of the plan is, in thousandths, row by row.
    const std::vector<int>& Fullness() const { return shown_.fullness; }
    // The list as Apply made it; none when the dialog closed otherwise.
    const std::optional<ListView>& Applied() const { return applied_; }
    const std::string& PlaylistFileName() const { return playlistFileName_; }

    // The status line while the session times or places, the window kept answering.
    bool Show(const std::string& text) override;

private:
    void ChoosePreset(int k);
    void Refit();
    void ShowPlan(FitView view);
    void SaveDiscs();

    FitSession& session_;
    Shell& shell_;
    MessagePump& pump_;
    std::string playlistFileName_;
    bool writing_ = false;  // the dialog writes its own fields: their changes are not the user's
    // The radio groups' choices, as their own clicks set them; the texts are read as the fit runs.
    FitFields fields_;
    FitView shown_;
    TextRows discLines_, leftOutLines_;  // what DiscList and LeftOutList show
    std::optional<ListView> applied_;
};

// Runs the dialog modally over the main window.
class FitDialogHost {
public:
    virtual ~FitDialogHost() = default;
    virtual void Run(FitDialog& dialog) = 0;
};
