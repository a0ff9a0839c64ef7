#pragma once
#include <string>

#include "tracklist/rows/row_format.h"

// How the list shows its rows: by their texts (the paths, as formatted), or by
// their files' tags in a format the user writes. Only what is shown changes:
// the texts saved and exported stay the paths'.
struct RowDisplay {
    bool byTags = false;
    std::string format = kDefaultRowFormat;
};
