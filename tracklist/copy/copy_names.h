#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/copy/copy_sources.h"

// The names the copies take below the folder they go to.

enum class CopyNaming {
    Keep,    // each file's own name
    Number,  // "007 - name.mp3": the entry's place in the list in front of its name
};

struct CopyNames {
    CopyNaming naming = CopyNaming::Keep;
    // Keep the folders below this one (with or without its backslash); empty:
    // every copy in the folder copied to. A file outside it goes there too.
    std::string keptBelow;
};

// The digits a number takes in a list of count entries: as many as the
// count's, at least two, so that the names sort in list order.
int NumberWidth(int32_t count);

struct TargetNames {
    std::vector<std::string> paths;  // each file's path below the folder copied to, in the files' order
    int changed = 0;    // files whose name or folders were changed to ones Windows and FAT32 can hold (SafeName)
    int keptApart = 0;  // files numbered apart from an earlier one of the same name: "name (2).mp3"
};

// The names of the found files by the choices, each part of each path safe,
// no two the same in any letter case.
TargetNames NamesFor(const CopySources& sources, const CopyNames& choices);
