#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "tracklist/copy/copy_fit.h"
#include "tracklist/copy/copy_names.h"
#include "tracklist/copy/copy_playlist.h"
#include "tracklist/copy/copy_sources.h"
#include "tracklist/copy/copy_step.h"

// "Copy files...": the list's files copied to a folder or a stick in list
// order, with a play list that works there. The plan says which files go
// where before anything is copied; the list itself never changes.

struct CopyChoices {
    std::string folder;  // the folder copied to
    CopyNames names;
    CopyFit fit = CopyFit::InOrder;
    std::string playlistName;  // the play list beside the copies ("music.m3u", .m3u8, .pls); empty: none
    bool verify = false;       // each copy read back and compared with its file
};

struct PlannedCopy {
    int32_t entry = 0;
    std::string from;
    std::string to;
    uint64_t size = 0;
    TargetState target;  // what lay at the target path when the plan was made
};

struct CopyPlan {
    std::string folder;               // the folder copied to, with its backslash
    std::vector<PlannedCopy> copies;  // in list order, the files already there among them
    std::vector<int32_t> missing;     // the entries whose file is not there
    std::vector<int32_t> noRoom;      // the entries that do not fit
    int changedNames = 0;             // files whose name or folders were changed to ones the drive can hold
    int keptApart = 0;                // files numbered apart from another of the same name
    uint64_t bytes = 0;               // what the copies take, in whole clusters; a file already there takes none
    uint64_t room = 0;                // what they were fitted to: the room less what the names and the play list take
    bool verify = false;
    std::string playlistPath;                 // empty: none
    std::vector<PlaylistItem> playlistItems;  // one for each copy, with the copy's path
    PlaylistChoices playlistChoices;
};

// What lies at the path now.
TargetState TargetAt(FileSystem& files, const std::string& path);

// Plans the copy of the found files by the choices into the room. Each target
// is looked up: a file of the same name and size there is taken as copied and
// takes no room; one of another size is counted at the whole size of its
// replacement. The play list's items are taken from the source's (by entry)
// when the choices name a play list.
CopyPlan PlanCopy(const CopySources& sources, const CopyChoices& choices, const CopyRoom& room, FileSystem& files,
                  const CopyPlaylistSource& playlist, const CodePage& cp);
