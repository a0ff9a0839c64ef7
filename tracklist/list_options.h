#pragma once
#include <string>

#include "tracklist/format.h"
#include "tracklist/rows/row_display.h"
#include "tracklist/playlist_choices.h"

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
};

// One of the options a check box turns on and off: a member of the options,
// or of Format text's.
class ListSwitch {
public:
    constexpr ListSwitch(bool ListOptions::*own) : own_(own) {}
    constexpr ListSwitch(bool FormatOptions::*format) : format_(format) {}
    bool& In(ListOptions& options) const { return own_ ? options.*own_ : options.format.*format_; }
    bool In(const ListOptions& options) const { return own_ ? options.*own_ : options.format.*format_; }

private:
    bool ListOptions::*own_ = nullptr;
    bool FormatOptions::*format_ = nullptr;
};
