#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/file_copier.h"
#include "platform/filesystem.h"
#include "platform/profile.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "player/playback_machine.h"
#include "player/wa_int.h"
#include "tracklist/statefile/list_files.h"
#include "tracklist/track_list.h"
#include "ui/controls.h"
#include "ui/copy_dialog.h"
#include "ui/fit_dialog.h"
#include "ui/form_fields.h"
#include "ui/playlist_save_dialog.h"
#include "ui/store_rows.h"

// The platform's services the window works through.
struct FormServices {
    Messages& messages;  // to the player's window
    FileSystem& files;
    Shell& shell;
    Clock& clock;
    CodePage& codePage;
    Profile& profile;  // Tarvolin.ini
    MessagePump& pump;  // keeps the window answering during a long search
    FileCopier& copier;  // "Copy files..."
    RandomGenerator& random;  // seeded at creation; Random play's and the fit's choices
};

// The controls the handlers use and the dialogs they open, wired by the window
// that owns them.
struct FormControls {
#define TARVOLIN_FIELD(Type, name) Type* name = nullptr;
    TARVOLIN_FORM_FIELDS(TARVOLIN_FIELD)
#undef TARVOLIN_FIELD
    // Runs "Fit to length" over the window.
    FitDialogHost* FitHost = nullptr;
    PlaylistSaveDialog* SaveDialog = nullptr;          // opened by Save to M3U
    CopyDialogHost* CopyFilesHost = nullptr;           // runs "Copy files" over the window
};

// The main window as the core sees it: the controls the handlers use, the
// track list and the files that keep it, the player and playback, and the
// services of the platform. The list and its files are their owner's, as are
// the controls, which the Win32 window and the tests wire before any handler runs.
// Each handler reads its controls, calls the model and writes what it returned.
class Tform1 : private FormControls {
public:
    Tform1(const FormServices& services, TrackList& list, ListFiles& listFiles)
        : files(services.files),
          shell(services.shell),
          clock(services.clock),
          codePage(services.codePage),
          profile(services.profile),
          pump(services.pump),
          copier(services.copier),
          Randomizer(services.random),
          List(list),
          listFiles_(listFiles),
          ListBox1Rows(list),
          Winamp(services.messages),
          playback_(list.ForPlayback(), Winamp, files, codePage, clock, Randomizer) {}

    // The controls the handlers work with, all at once.
    void Wire(const FormControls& controls) { static_cast<FormControls&>(*this) = controls; }
    // Playback as the handlers left it.
    const PlaybackMachine& Playback() const { return playback_; }

    // Event handlers.
    void FormCreate();
    void FormClose();
    void DriveComboBox1Change();
    void DirectoryOutline1Click();
    void DirectoryOutline1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button8Click();
    // Ctrl+Z and Ctrl+Y outside the edit fields: the list's last change taken back, or done again.
    void UndoKey();
    void RedoKey();
    // "Clear playlist" asks first when the list holds more entries than this.
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void FitToLengthClick();
    void RemoveDuplicatesClick();  // "Remove duplicates"
    void CopyFilesClick();
    void Button6Click();
    void Button7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void TrackBar1Change();
    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1MouseDown(int button);
    void ListBox1MouseUp();
    void Timer1Timer();
    // The filter above the list: each change of its text narrows the list (the
    // timer filters the rest of a long one); Enter plays the first row, Esc
    // empties it.
    void FilterEditChange();
    void FilterEditKey(int key);
    void FilterTimerTimer();
    // "Rows by tags" (the state its click left) and its format: the rows shown again by them.
    void RowsByTagsClick(bool checked);
    void RowFormatEditChange();
    // How soon the next slice of a long filter runs: the window answers in between.
    static constexpr unsigned kFilterEveryMs = 1;
    // The check boxes of the options, each telling the list the state its click left, and the two fields of numbers.
    void OptionBoxClick(int control, bool checked);
    // The check box of the window with that control id, or none.
    CheckBox* CheckBoxOf(int id) const;
    void Edit2Change();
    void Edit3Change();

    // Paths dropped on the window or named on the command line: folders
    // searched, MP3 files added, play lists loaded (tracklist/opened_paths.h).
    void OpenPaths(const std::vector<std::string>& paths, OpenedFrom from);

    // The state file and Tarvolin.ini, read at start-up (the settings first); Exit writes them.
    void RestoreSettings();
    void LoadState();
    // The saved list's next slice, brought in and checked against its files;
    // LoadNote shows how far the check is.
    void LoadTimerTimer();
    static constexpr unsigned kLoadEveryMs = 1;

    // Tarvolin.cache read at start-up; written with the state file, and after
    // any event that put what a file told into it.
    void ReadCache();
    // After every event: the time still to play and when it ends, and the
    // times cache written when the event read files it did not hold.
    void AfterEvent();
    void ShowTimeLeft();

private:
    // A search's progress, shown in the controls.
    friend class ShownProgress;

    FileSystem& files;
    Shell& shell;
    Clock& clock;
    CodePage& codePage;
    Profile& profile;
    MessagePump& pump;
    FileCopier& copier;
    RandomGenerator& Randomizer;

    TrackList& List;
    ListFiles& listFiles_;  // the settings, the state file and the times cache
    // What ListBox1 draws its rows from.
    StoreRows ListBox1Rows;
    WAInt Winamp;
    PlaybackMachine playback_;

    // Writes what a change to the list returned into the controls.
    void ShowList(const ListView& view);
    // A command that changes the list, or Exit, first checks the rest of the
    // saved list, so that the rows it takes are the list's own.
    void FinishLoad();
    // "N selected, h:mm:ss" beside the list while more than one row is selected.
    void ShowSelection();
    // The rows a save or the fit takes: when more than one is selected, the
    // user is offered those alone; none for every row shown.
    std::vector<int32_t> RowsOffered();
    // Writes what playback returned into the controls.
    void ShowPlayback(const PlaybackView& view);
    // The options' check boxes and fields as the list holds them.
    void ShowOptions();
    void ShowLeftOut(const std::string& message);
    // "Look for them…" after a load: the missing entries' files searched for in a folder the user picks.
    void LookForMovedFiles(const std::vector<MissingEntry>& missing);

    std::string saveFileName_;      // the text export's file name, kept between uses
    std::string playlistFileName_;  // the last play list saved or loaded, so its folder is offered again
    std::string timeLeftShown_;
};
