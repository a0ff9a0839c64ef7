#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/profile.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "player/playback_machine.h"
#include "player/wa_int.h"
#include "tracklist/search.h"
#include "tracklist/statefile/statefile.h"
#include "tracklist/store.h"
#include "ui/controls.h"
#include "ui/fit_dialog.h"
#include "tracklist/playlist/moved_files.h"
#include "tracklist/opened_paths.h"
#include "ui/playlist_options.h"

// The platform's services the window works through.
struct FormServices {
    Messages& messages;  // to the player's window
    FileSystem& files;
    Shell& shell;
    Clock& clock;
    CodePage& codePage;
    Profile& profile;  // Tarvolin.ini
    MessagePump& pump;  // keeps the window answering during a long search
};

// The main window as the core sees it: the controls the handlers use, the
// track list, the player and playback, and the services of the platform.
// The Win32 window and the tests wire the controls before any handler runs.
// Each handler reads its controls, calls the model and writes what it returned.
class Tform1 {
public:
    explicit Tform1(const FormServices& services)
        : files(services.files),
          shell(services.shell),
          clock(services.clock),
          codePage(services.codePage),
          profile(services.profile),
          pump(services.pump),
          Winamp(services.messages),
          Playback(Store, Winamp, files, codePage, clock, Randomizer) {}

    FileSystem& files;
    Shell& shell;
    Clock& clock;
    CodePage& codePage;
    Profile& profile;
    MessagePump& pump;

    TrackStore Store;
    RandomGenerator Randomizer;
    WAInt Winamp;
    PlaybackMachine Playback;

    // Controls.
    ListBox* ListBox1 = nullptr;
    DriveBox* DriveComboBox1 = nullptr;
    DirectoryTree* DirectoryOutline1 = nullptr;
    Control* Edit1 = nullptr;
    Control* Edit2 = nullptr;
    Control* Edit3 = nullptr;
    Control* Label1 = nullptr;
    Control* Label4 = nullptr;
    Control* Label6 = nullptr;
    Control* Label7 = nullptr;
    Control* Label8 = nullptr;
    Control* Label9 = nullptr;
    Control* Label12 = nullptr;
    Control* Label14 = nullptr;  // the time left
    Control* Button3 = nullptr;
    Control* Button4 = nullptr;
    Control* GroupBox1 = nullptr;
    Timer* Timer1 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    CheckBox* CheckBox1 = nullptr;
    CheckBox* CheckBox2 = nullptr;
    CheckBox* CheckBox3 = nullptr;
    CheckBox* CheckBox4 = nullptr;
    CheckBox* CheckBox5 = nullptr;
    CheckBox* CheckBox6 = nullptr;
    CheckBox* CheckBox7 = nullptr;
    CheckBox* CheckBox8 = nullptr;
    CheckBox* CheckBox9 = nullptr;
    CheckBox* CheckBox10 = nullptr;
    CheckBox* CheckBox11 = nullptr;  // "Exact times"
    // Runs "Fit to length" over the window.
    FitDialogHost* FitHost = nullptr;
    PlaylistOptionsDialog* OptionsDialog1 = nullptr;  // opened by Save to M3U
    CheckBox* CheckBox12 = nullptr;  // "All audio"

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
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();  // "Remove duplicates"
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

    // Paths dropped on the window or named on the command line: folders
    // searched, MP3 files added, play lists loaded (tracklist/opened_paths.h).
    void OpenPaths(const std::vector<std::string>& paths, OpenedFrom from);

    // The state file and Tarvolin.ini: read at start-up (the settings first),
    // written by Exit.
    void RestoreSettings();
    void LoadState();
    void SaveState();

    // The time still to play and when it ends, after every event.
    void ShowTimeLeft();

private:
    // Shows the entries' display texts in the list.
    void ShowEntries();
    // Writes what playback returned into the controls.
    void ShowPlayback(const PlaybackView& view);
    // The options the state file keeps, as the window's check boxes and rate field show them.
    StateOptions ShownOptions() const;
    void ShowOptions(const StateOptions& options);
    void ReportLeftOut(const std::string& message);
    // After files were added: the summary, the list with its first entry
    // selected and current, the commands that need entries, and what was left out.
    void ShowFoundEntries(const std::string& leftOut);
    // "Look for them…" after a load: the missing entries' files searched for in a folder the user picks.
    void LookForMovedFiles(const std::vector<MissingEntry>& missing, const SearchOptions& options);
    // The search's options as the window's fields and check boxes set them.
    SearchOptions OptionsFor(const std::string& path, bool addMp3) const;

    std::string saveFileName_;      // the text export's file name, kept between uses
    std::string playlistFileName_;  // the last play list saved or loaded, so its folder is offered again
    PlaylistChoices playlistChoices_;  // how Save to M3U last wrote a list
    bool stateFileUnread_ = false;  // the state file was there at start-up but could not be read
    std::string timeLeftShown_;
};
