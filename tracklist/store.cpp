#include "tracklist/store.h"

#include <algorithm>

#include "tracklist/text.h"

const char* const PlayedMarker = "  <-";

void TrackStore::ClearPlayedMarks() { std::fill(Played.begin(), Played.end(), 0); }

void TrackStore::SelectCurrent(int row) {
    CurrentIndex = row;
    CurrentPath = row >= 0 ? Paths[row] : std::string();
}

std::string TrackStore::MarkPlayed(int i, const std::string& rowText) {
    Played[i] = 1;
    return IsMarked(rowText) ? rowText : rowText + PlayedMarker;
}

const std::string& TrackStore::Unmark(int i) {
    std::string& entry = Entries[i];
    if (IsMarked(entry) && entry.size() >= 4) entry.erase(entry.size() - 4);
    Played[i] = 0;
    return entry;
}

void TrackStore::StartList(bool append) {
    if (append) return;
    EntryCount = 0;
    ClearPlayedMarks();
    TotalSeconds = 0;
}
