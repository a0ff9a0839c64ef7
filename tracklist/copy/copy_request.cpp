/*
 * Turns the dialog's fields into a request: the choices, and the room the copies are fitted to.
 * The folder fields are checked first, and a missing one ends the request with its error, before
 * any choice or room is worked out. The room comes last, from the drive, the typed device size or
 * both. A caller has to look at the error before using the rest.
 */
#include "tracklist/copy/copy_request.h"

#include <limits>

#include "platform/text_path.h"
#include "tracklist/copy/copy_texts.h"
#include "tracklist/copy/device_size.h"

namespace {

const char* const kNoFolder = "Type or pick the folder to copy the files to.";
const char* const kNoKeptFolder = "Type the folder below which the folders are kept.";
const char* const kDriveUnknown = "The drive's free space is not known";

// Indexed by the value of CopyListKind, so the order here has to follow that enum's.
const char* const kListExtensions[] = {"", ".m3u", ".m3u8", ".pls"};

std::string WithoutTrailingBackslashes(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// The room the copies are fitted to; false, with why, when it cannot be told.
bool RoomFor(const CopyFields& fields, const DriveSpace* drive, CopyRoom& room, std::string& error) {
    // With no drive to ask, a cluster of 1 byte makes a size in whole clusters the size itself.
    const uint32_t clusterBytes = drive ? drive->clusterBytes : 1;
    if (fields.amount == CopyAmount::All) {
        room = {std::numeric_limits<uint64_t>::max(), clusterBytes};
        return true;
    }
    uint64_t typed = 0;
    // An empty field leaves typed at 0, which stands for no size given.
    if (!fields.deviceSize.empty() && !ParseDeviceSize(fields.deviceSize, typed, error)) return false;
    if (drive) {
        room = RoomOf(*drive, typed);
        return true;
    }
    if (typed == 0) {
        error = std::string(kDriveUnknown) + ": type the device's size.";
        return false;
    }
    room = {typed, clusterBytes};
    return true;
}

}  // namespace

CopyRequest RequestOf(const CopyFields& fields, const DriveSpace* drive) {
    CopyRequest request;
    CopyChoices& choices = request.choices;
    choices.folder = WithoutTrailingBackslashes(fields.folder);
    if (choices.folder.empty()) {
        request.error = kNoFolder;
        return request;
    }
    // A field of nothing but backslashes counts as empty here too.
    if (fields.keepFolders && WithoutTrailingBackslashes(fields.keptBelow).empty()) {
        request.error = kNoKeptFolder;
        return request;
    }
    choices.names.naming = fields.numbered ? CopyNaming::Number : CopyNaming::Keep;
    if (fields.keepFolders) choices.names.keptBelow = fields.keptBelow;
    choices.fit = fields.amount == CopyAmount::BestBySize ? CopyFit::BestBySize : CopyFit::InOrder;
    choices.playlistName = CopyPlaylistName(choices.folder, fields.playlist);
    choices.verify = fields.verify;
    // The result can be ignored: on failure the reason is already in the request's error.
    RoomFor(fields, drive, request.room, request.error);
    return request;
}

std::string FreeSpaceText(const DriveSpace* drive) {
    return drive ? SizeText(drive->freeBytes) + " free" : std::string(kDriveUnknown);
}

std::string CopyPlaylistName(const std::string& folder, CopyListKind kind) {
    if (kind == CopyListKind::None) return std::string();
    const std::string name = FileNameOf(WithoutTrailingBackslashes(folder));
    // At a root such as "E:\" no folder name is left, just "E:" or nothing, and a colon cannot
    // stand in a file's name. "E:\Music\" with M3u8 gives "Music.m3u8".
    const bool root = name.empty() || name.back() == ':';
    return (root ? std::string("Play list") : name) + kListExtensions[static_cast<int>(kind)];
}
