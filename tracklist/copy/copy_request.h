#pragma once
#include <string>

#include "platform/file_copier.h"
#include "tracklist/copy/copy_fit.h"
#include "tracklist/copy/copy_plan.h"

// What the "Copy files" dialog's fields ask for: the copy's choices and the
// room it is fitted to.

enum class CopyAmount {
    All,         // every file, however much room there is
    InOrder,     // "Only what fits"
    BestBySize,  // "Best fit by size"
};

enum class CopyListKind { None, M3u, M3u8, Pls };

struct CopyFields {
    std::string folder;
    bool numbered = false;
    bool keepFolders = false;
    std::string keptBelow;  // the folder below which the folders are kept
    CopyListKind playlist = CopyListKind::None;
    CopyAmount amount = CopyAmount::All;
    std::string deviceSize;  // as typed; empty: the drive's free space
    bool verify = false;
};

struct CopyRequest {
    CopyChoices choices;
    CopyRoom room;
    std::string error;  // why the fields ask for no copy; empty when they do
};

// The choices and the room the fields ask for. drive is the target's drive,
// nullptr when it cannot be asked. Copying all takes no account of the room.
CopyRequest RequestOf(const CopyFields& fields, const DriveSpace* drive);

// "12.3 GB free", or that the drive cannot be asked.
std::string FreeSpaceText(const DriveSpace* drive);

// The play list beside the copies: the folder's own name with the kind's
// extension ("Play list" at a drive's root); empty for none.
std::string CopyPlaylistName(const std::string& folder, CopyListKind kind);
