/*
 * Filters items by their attributes and serves a string as a single piece.
 */
#include "platform/filesystem.h"

bool PassesMask(uint32_t attributes, uint32_t mask) {
    const uint32_t special = faHidden | faSysFile | faVolumeID | faDirectory;
    return (attributes & special & ~mask) == 0;
}

FilePieces FileSystem::OnePiece(const std::string& bytes) {
    // The string is captured by reference, so it must outlive the returned function.
    return [&bytes, given = false](std::string_view& piece) mutable {
        if (given) return false;
        piece = bytes;
        given = true;
        return true;
    };
}
