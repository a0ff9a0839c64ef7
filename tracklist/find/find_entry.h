#pragma once
#include <cstdint>
#include <string>

#include "tracklist/audio/tag_texts.h"

// One entry of the list as the filter looks at it: its texts folded once (see
// FoldForFind), kept by the caller beside the entry and matched against each
// query typed.
struct FoldedEntry {
    // The row, the path, then each tag in TagField's order, each followed by a line end.
    std::string text;
    uint32_t ends[2 + kTagFieldCount] = {};  // where each of those parts ends in `text`
    uint32_t folderEnd = 0;  // in `text`: past the path's last backslash (or "/")
    uint32_t extAt = 0;      // in `text`: past the last "." of the file name; the path's end without one
    uint32_t year = 0;       // the number the year tag starts with; 0 without one
    uint64_t seconds = 0;    // the playing time the entry is listed with
};

// The parts of an entry's text.
constexpr size_t kFoundRow = 0, kFoundPath = 1, kFoundTags = 2;

FoldedEntry FoldFindEntry(const std::string& row, const std::string& path, const TagTexts& tags, uint64_t seconds);
