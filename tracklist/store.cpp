#include "tracklist/store.h"

#include <algorithm>

#include "tracklist/text.h"

const char* const PlayedMarker = "  <-";

void TrackStore::ClearPlayedMarks() { std::fill(Played.begin(), Played.end(), 0); }

void TrackStore::Empty() {
    EntryCount = 0;
    ClearPlayedMarks();
    TotalSeconds = 0;
}

void TrackStore::SelectCurrent(int row) {
    CurrentIndex = row;
    CurrentPath = row >= 0 ? Paths[row] : std::string();
}

std::string TrackStore::MarkPlayed(int i, const std::string& rowText) {
    Played[i] = 1;
    return IsMarked(rowText) ? rowText : rowText + PlayedMarker;
}
