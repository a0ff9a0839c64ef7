#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/file_copier.h"
#include "platform/profile.h"
#include "platform/pump.h"
#include "platform/shell.h"
#include "tracklist/copy/copy_request.h"
#include "tracklist/copy/copy_run.h"
#include "tracklist/track_list.h"
#include "ui/controls.h"

// The controls of the "Copy files" dialog, numbered as its child windows are.
namespace copy_id {
enum CopyControlId : int {
    FolderEdit = 300, BrowseButton, FreeSpace, KeepNames, NumberNames, OneFolder, KeepFolders, KeptBelowEdit,
    ListNone, ListM3u, ListM3u8, ListPls, AmountAll, AmountInOrder, AmountBest, DeviceSizeEdit, Verify, Status,
    OkButton, CancelButton,
};
}  // namespace copy_id

// What the dialog works with besides its controls.
struct CopyDialogServices {
    TrackList& list;
    FileCopier& copier;
    Shell& shell;
    Profile& profile;
    std::string settingsFile;  // Tarvolin.ini, where the last folder is kept
    MessagePump& pump;
    Clock& clock;
};

// "Copy files...": the folder, the names, the folders, the play list, how
// much goes and whether the copies are read back chosen; OK copies, showing
// how far it has come, and closes with what was done. Esc stops a copy; the
// list never changes.
class CopyDialog : public CopyHost {
public:
    explicit CopyDialog(const CopyDialogServices& services) : s_(services) {}

    // Wired by the host before Open.
    Control* FolderEdit = nullptr;
    Control* FreeSpace = nullptr;
    CheckBox* Names[2] = {};    // keep the names, number them
    CheckBox* Folders[2] = {};  // all in one folder, keep the folders below one
    Control* KeptBelowEdit = nullptr;
    CheckBox* Lists[4] = {};    // none, M3U, M3U8, PLS
    CheckBox* Amounts[3] = {};  // all, only what fits, best fit by size
    Control* DeviceSizeEdit = nullptr;
    CheckBox* Verify = nullptr;
    Control* Status = nullptr;

    // The dialog is shown: the last folder and its free space, the list's folder offered.
    void Open();
    // A control's event, by its number (checked: a check box's state after
    // its click): true when the dialog is to close.
    bool Fire(int control, bool checked = false);

    bool Progress(const std::string& text) override;
    ReplaceAnswer AskReplace(const std::string& question) override;
    bool SkipFailed(const std::string& question) override;

private:
    void Choose(CheckBox* const* group, int count, int k);
    void Browse();
    // The drive the folder lies on; nullptr when it cannot be asked.
    const DriveSpace* AskDrive(const std::string& folder);
    void ShowFreeSpace();
    void ShowEnabled();
    bool Copy();

    CopyDialogServices s_;
    // The radio buttons' and the check box's choices, as their own clicks set them.
    CopyFields fields_;
    DriveSpace drive_;
    bool stopped_ = false;
    uint32_t shownAt_ = 0;
};

// Runs the dialog modally over the main window.
class CopyDialogHost {
public:
    virtual ~CopyDialogHost() = default;
    virtual void Run(CopyDialog& dialog) = 0;
};
