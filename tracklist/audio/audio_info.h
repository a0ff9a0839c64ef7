#pragma once
#include <string>

// What an audio file of any format tells of itself: its playing time and the
// title and artist of its tags. Time, title and artist are all a list keeps.
struct AudioInfo {
    bool HasDuration = false;  // false: no length this program can read from the file
    double Seconds = 0;
    bool Estimated = false;     // the length is reckoned from the stream's rate, not counted (ADTS AAC)
    std::string Title, Artist;  // UTF-8
};
