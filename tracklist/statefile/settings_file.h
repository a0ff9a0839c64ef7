#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/filesystem.h"
#include "platform/profile.h"
#include "platform/shell.h"
#include "tracklist/playlist_choices.h"
#include "tracklist/rows/row_display.h"

// "Tarvolin.ini" beside the executable: what the window keeps between runs
// besides the state file (MP3.CFG, whose format stays as it always was).
std::string SettingsFilePath(FileSystem& files);

struct WindowOrigin {
    int left = 0;
    int top = 0;
};

struct ProgramSettings {
    bool exactTimes = false;
    bool allAudio = false;
    std::string playlistFolder;          // ending in a backslash; empty before any play list
    std::optional<WindowOrigin> origin;  // the window's top-left corner when it was left
    PlaylistChoices playlistChoices;     // how Save to M3U writes a list
    RowDisplay rows;                     // by paths or by tags, and the tags' format
};

// The settings in the file; a missing or unreadable value reads as its default
// (Exact times and All audio off, no folder, no origin).
ProgramSettings ReadSettings(Profile& profile, const std::string& file);
// Writes every value; false when one could not be written.
bool WriteSettings(Profile& profile, const std::string& file, const ProgramSettings& settings);

// Where the window opens: the saved origin when the window, at its size, would
// lie there at least in part on a monitor; else nothing, and it stays at its
// designed place.
std::optional<WindowOrigin> PlacedOrigin(const std::optional<WindowOrigin>& saved, const ScreenRect& window,
                                         const std::function<bool(const ScreenRect&)>& onAMonitor);
