#pragma once
#include <cstdint>
#include <vector>

#include "tracklist/store.h"

// The rows of a selection as the list's operations take them: ascending,
// each once, and only rows of a list of count entries.
std::vector<int32_t> SelectedRows(std::vector<int32_t> rows, int32_t count);

// The playing time of the selected entries, as listed: the rows as the list
// box reports a selection (each once); a row outside the list counts nothing.
// Linear in the selection's size.
uint64_t SelectionSeconds(const TrackStore& store, const std::vector<int32_t>& rows);
