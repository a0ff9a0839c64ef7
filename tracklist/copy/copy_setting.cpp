/*
 * Keeps the copy folder in a profile file; reading and writing share one section and key, so a
 * folder written is found again.
 */
#include "tracklist/copy/copy_setting.h"

namespace {
const char* const kCopySection = "Copy";
const char* const kCopyFolderKey = "Folder";
}  // namespace

std::string ReadCopyFolder(Profile& profile, const std::string& file) {
    return profile.Read(file, kCopySection, kCopyFolderKey);
}

bool WriteCopyFolder(Profile& profile, const std::string& file, const std::string& folder) {
    return profile.Write(file, kCopySection, kCopyFolderKey, folder);
}
