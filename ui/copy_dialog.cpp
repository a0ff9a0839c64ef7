/*
 * Runs the dialog that copies the list's files to a folder. Clicks go through Fire, which records
 * the choices in fields_; OK adds the texts of the edits and turns it all into a request, then a
 * plan, then the copy. The dialog hands itself to CopyFiles to show progress and put questions.
 * Fire returns true for Cancel and for a copy that was run, and false while the dialog still has
 * something to ask.
 */
#include "ui/copy_dialog.h"

#include "tracklist/copy/copy_setting.h"
#include "tracklist/copy/copy_summary.h"

namespace {

// The progress line is shown, and the window answers, this often at most.
constexpr uint32_t kCopyAnswerEveryMs = 40;
const char* const kCopyPickerTitle = "Pick the folder to copy the files to.";
const char* const kEscStops = " (Esc stops)";

}  // namespace

void CopyDialog::Open() {
    FolderEdit->SetText(ReadCopyFolder(s_.profile, s_.settingsFile));
    KeptBelowEdit->SetText(s_.list.CopyFolderOffered());
    Choose(Names, 2, 0);
    Choose(Folders, 2, 0);
    Choose(Lists, 4, 0);
    Choose(Amounts, 3, 0);
    Verify->SetChecked(false);
    // Only Fire records the choices, so the defaults of fields_ have to agree with the boxes
    // checked above.
    fields_ = {};
    ShowEnabled();
    ShowFreeSpace();
}

void CopyDialog::Choose(CheckBox* const* group, int count, int k) {
    for (int i = 0; i < count; ++i) group[i]->SetChecked(i == k);
}

bool CopyDialog::Fire(int control, bool checked) {
    switch (control) {
        case copy_id::FolderEdit: ShowFreeSpace(); break;
        case copy_id::BrowseButton: Browse(); break;
        case copy_id::KeepNames:
        case copy_id::NumberNames: fields_.numbered = control == copy_id::NumberNames; break;
        case copy_id::OneFolder:
        case copy_id::KeepFolders: fields_.keepFolders = control == copy_id::KeepFolders; break;
        case copy_id::ListNone:
        case copy_id::ListM3u:
        case copy_id::ListM3u8:
        // The distance from the first ID is the enum value, so the IDs and CopyListKind must run
        // in the same order without gaps; the amounts below work the same way.
        case copy_id::ListPls: fields_.playlist = static_cast<CopyListKind>(control - copy_id::ListNone); break;
        case copy_id::AmountAll:
        case copy_id::AmountInOrder:
        case copy_id::AmountBest: fields_.amount = static_cast<CopyAmount>(control - copy_id::AmountAll); break;
        case copy_id::Verify: fields_.verify = checked; break;
        case copy_id::OkButton: return Copy();
        case copy_id::CancelButton: return true;
        default: break;
    }
    ShowEnabled();
    return false;
}

void CopyDialog::Browse() {
    std::string folder = FolderEdit->Text();
    if (!s_.shell.AskFolder(kCopyPickerTitle, folder)) return;
    FolderEdit->SetText(folder);
    ShowFreeSpace();
}

const DriveSpace* CopyDialog::AskDrive(const std::string& folder) {
    // The result points at drive_, which the next call may overwrite, so use it at once.
    return !folder.empty() && s_.copier.SpaceOf(folder, drive_) ? &drive_ : nullptr;
}

void CopyDialog::ShowFreeSpace() {
    const std::string folder = FolderEdit->Text();
    FreeSpace->SetText(folder.empty() ? std::string() : FreeSpaceText(AskDrive(folder)));
}

// The folder below which folders are kept, and the device's size, take input only while they count.
void CopyDialog::ShowEnabled() {
    KeptBelowEdit->SetEnabled(fields_.keepFolders);
    DeviceSizeEdit->SetEnabled(fields_.amount != CopyAmount::All);
}

bool CopyDialog::Copy() {
    fields_.folder = FolderEdit->Text();
    fields_.keptBelow = KeptBelowEdit->Text();
    fields_.deviceSize = DeviceSizeEdit->Text();
    const CopyRequest request = RequestOf(fields_, AskDrive(fields_.folder));
    // Also wipes the message of an earlier try, as the error is empty for a good request.
    Status->SetText(request.error);
    if (!request.error.empty()) return false;
    // Stored before the copy starts, so the folder is remembered even when the copy is stopped.
    WriteCopyFolder(s_.profile, s_.settingsFile, request.choices.folder);
    const CopyPlan plan = s_.list.PlanCopy(request.choices, request.room);
    Status->SetText(PlanText(plan));
    stopped_ = false;
    // Set back by one interval, so that the first Progress call shows its line at once.
    shownAt_ = s_.clock.Milliseconds() - kCopyAnswerEveryMs;
    const CopyReport report = s_.list.CopyFiles(plan, s_.copier, *this);
    s_.shell.ShowMessage(CopySummary(report));
    return true;
}

bool CopyDialog::Progress(const std::string& text) {
    const uint32_t now = s_.clock.Milliseconds();
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 34 is 40 ms. Once
    // stopped_ is set, further calls answer false without pumping messages again.
    if (stopped_ || now - shownAt_ < kCopyAnswerEveryMs) return !stopped_;
    shownAt_ = now;
    Status->SetText(text + kEscStops);
    stopped_ = s_.pump.PumpAndAskStop();
    return !stopped_;
}

ReplaceAnswer CopyDialog::AskReplace(const std::string& question) {
    switch (s_.shell.AskThreeWays(question, "Replace", "Skip", "Cancel")) {
        case 0: return ReplaceAnswer::Replace;
        case 1: return ReplaceAnswer::Skip;
        // Whatever is neither of the first two answers counts as Cancel, so no file is replaced
        // without a plain yes.
        default: return ReplaceAnswer::Cancel;
    }
}

bool CopyDialog::SkipFailed(const std::string& question) { return s_.shell.AskTwoWays(question, "Skip", "Stop"); }
