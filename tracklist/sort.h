#pragma once
#include <cstdint>
#include <vector>

#include "platform/codepage.h"
#include "tracklist/store.h"

// "Sort MP3's": the entries in ascending order of their display texts. Returns
// the order they were put in: element k is the entry that went to place k.
std::vector<int32_t> SortEntries(TrackStore& store, const CodePage& cp);
