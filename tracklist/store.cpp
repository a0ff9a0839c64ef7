#include "tracklist/store.h"

#include <algorithm>

const char* const PlayedMarker = "  <-";

void TrackStore::ClearPlayedMarks() { std::fill(Played.begin(), Played.end(), 0); }
