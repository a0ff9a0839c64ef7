#pragma once
#include <cstdint>
#include <string>

#include "platform/filesystem.h"
#include "platform/shell.h"
#include "player/wa_int.h"
#include "tracklist/store.h"
#include "ui/controls.h"

// State of playback, alive from start to exit.
struct PlaybackState {
    int32_t SongLength = 0;     // seconds, as the player answered it
    uint8_t Paused = 0;         // 1 while paused by the pause button
    int32_t PausedAt = 0;       // milliseconds to return to on resume
    uint8_t LastMouseButton = 0;  // 0 left, 1 right, 2 middle or none held
};

// The main window as the core sees it: the controls the handlers use, the
// track list, the playback state, the player and the seams to the platform.
// The Win32 shell and the tests wire the pointers before any handler runs.
class Tform1 : public TrackStore, public PlaybackState {
public:
    explicit Tform1(Messages& messages) : Winamp(messages) {}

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
    Control* Button3 = nullptr;
    Control* Button4 = nullptr;
    Control* GroupBox1 = nullptr;
    Control* Timer1 = nullptr;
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

    // Seams.
    FileSystem* Files = nullptr;
    Shell* Desktop = nullptr;
    WAInt Winamp;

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

    // Track list operations.
    void SearchMp3Files();
    void SaveState();
    void LoadState();
    void SortEntries();

    // State file helpers. EstimateSeconds takes an entry line (path and flag):
    // false when no file bears the path, else true with its estimated seconds.
    bool EstimateSeconds(const std::string& line, uint64_t& seconds);
    bool PathExists(const std::string& path);

    // Playback helpers.
    void MarkPlayed(int i);
    void WaitForLength();
    void StartEntry();
    void NextEntry();

private:
    void ReportLeftOut();
    int filesLeftOut_ = 0;
    int dirsLeftOut_ = 0;
    std::string saveFileName_;  // the save dialog's file name, kept between uses
};
