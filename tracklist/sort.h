#pragma once
#include "platform/codepage.h"
#include "tracklist/store.h"

// "Sort MP3's": the entries in ascending order of their display texts.
void SortEntries(TrackStore& store, const CodePage& cp);
