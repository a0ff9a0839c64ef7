#pragma once
#include <string>

#include "tracklist/audio/tag_texts.h"

// What an audio file of any format tells of itself: its playing time and the
// texts of its tags.
struct AudioInfo {
    bool HasDuration = false;  // false: no length this program can read from the file
    double Seconds = 0;
    bool Estimated = false;     // the length is reckoned from the stream's rate, not counted (ADTS AAC)
    TagTexts Tags;
};
