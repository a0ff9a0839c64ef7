#pragma once
#include <cstdint>
#include <vector>

// The rows of a selection as the list's operations take them: ascending,
// each once, and only rows of a list of count entries.
std::vector<int32_t> SelectedRows(std::vector<int32_t> rows, int32_t count);

