#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "tracklist/fit.h"
#include "tracklist/fit_lengths.h"
#include "tracklist/playlist_choices.h"
#include "tracklist/store.h"
#include "ui/controls.h"

// The controls of the "Fit to length" dialog, numbered as its child windows are.
namespace fit_id {
enum FitControlId : int {
    Preset1 = 300, Preset2, Preset3, Preset4, Typed, LengthEdit, LengthError, GapEdit, TracksEdit,
    WayBest, WayInOrder, WayRandom, OneDisc, Split, DiscList, LeftOutList, Status, FitButton, ApplyButton,
    SaveButton, CancelButton,
};
}  // namespace fit_id

// What the dialog works with besides its controls.
struct FitServices {
    TrackStore& store;
    std::vector<int32_t> entries;  // those fitted: the entries the list shows
    FileSystem& files;
    RandomGenerator& random;
    Shell& shell;
    const CodePage& codePage;
    Clock& clock;
    MessagePump& pump;
    InfoCache cache{};
};

// What Save discs needs to know of the main window.
struct FitSaveOptions {
    std::string rateText;
    bool exactTimes = false;
    std::string* playlistFileName;  // offered in the save dialog, and kept as the last play list
    PlaylistChoices choices;        // the paths, separators, text and line ends Save to M3U writes
};

// "Fit to length": the length, the gap and the track limit, the way and the
// discs chosen; the plan shown before anything changes; Apply makes the list
// the planned entries, Save discs writes a play list per disc.
class FitDialog {
public:
    FitDialog(const FitServices& services, const FitSaveOptions& save) : s_(services), save_(save) {}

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
    const std::vector<int>& Fullness() const { return fullness_; }
    bool Applied() const { return applied_; }
    // The entries the list keeps, in their new order, once applied.
    const std::vector<int32_t>& AppliedOrder() const { return appliedOrder_; }

private:
    void ChoosePreset(int k);
    bool ReadChoices(FitChoices& choices);
    void Refit();
    void ShowPlan();
    void ShowNothing(const std::string& why);
    void Apply();
    void SaveDiscs();

    FitServices s_;
    FitSaveOptions save_;
    bool writing_ = false;  // the dialog writes its own fields: their changes are not the user's
    // The radio groups' choices, as their own clicks set them: a preset's index or kTypedLength.
    int length_ = 0;
    FitWay way_ = FitWay::Best;
    bool split_ = false;
    bool timed_ = false;
    FitLengths lengths_;
    FitChoices choices_;
    FitPlan plan_;
    std::vector<int> fullness_;
    std::vector<int32_t> appliedOrder_;
    TextRows discLines_, leftOutLines_;  // what DiscList and LeftOutList show
    bool applied_ = false;
};

// Runs the dialog modally over the main window.
class FitDialogHost {
public:
    virtual ~FitDialogHost() = default;
    virtual void Run(FitDialog& dialog) = 0;
};
