/*
 * Filters, sorts and then dedupes row numbers: with count 5, {4, 1, 4, 7, -1} becomes {1, 4}.
 */
#include "tracklist/selection/selected_rows.h"

#include <algorithm>

std::vector<int32_t> SelectedRows(std::vector<int32_t> rows, int32_t count) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int32_t row) { return row < 0 || row >= count; }),
               rows.end());
    // The list box reports its selection in order already.
    if (!std::is_sorted(rows.begin(), rows.end())) std::sort(rows.begin(), rows.end());
    // unique drops only neighbouring equals, so it has to follow the sort.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

