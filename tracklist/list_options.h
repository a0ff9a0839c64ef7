#pragma once
#include <string>

#include "tracklist/format.h"
#include "tracklist/rows/row_display.h"
#include "tracklist/playlist_choices.h"

// The options the window's check boxes turn on and off.
enum class ListSwitch {
    SpacesToUnderscores,
    BackslashesToSpaces,
    UnderscoresToSpaces,
    CutExtension,
    CutFirst,
    CutBeforeLast,
    AddSub,
    UpcaseDir,
    Random,
    AddMp3,
    ExactTimes,
    AllAudio,
};

// Every option that steers the list, as the window's check boxes and fields
// set them: each changed by its control's own event, by the saved state and
// the settings at start-up, and by the play list's choices in Save to M3U.
// The defaults give the window's option boxes their designed states.
struct ListOptions {
    ListOptions() { format.countText = "3"; }

    bool addSub = true;      // "Add Sub": display texts keep the directory
    bool addMp3 = false;     // "Add MP3": found files are added to the list
    bool upcaseDir = true;   // "Upcase Dir"
    bool random = false;     // "Random": playback picks the next entry at random
    bool exactTimes = false; // "Exact times": playing times read from the files
    bool allAudio = false;   // "All audio": every format the player plays
    std::string rateText = "128";  // the bit-rate field of the estimates
    FormatOptions format;          // "Format text": its operations and count
    RowDisplay rows;               // the rows by their paths, or by their files' tags
    PlaylistChoices playlist;      // how Save to M3U last wrote a list

    // The option a check box turns on and off.
    bool& operator[](ListSwitch option);
    bool operator[](ListSwitch option) const;
};
