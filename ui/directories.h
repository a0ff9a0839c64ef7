#pragma once
#include <string>
#include <vector>

#include "platform/filesystem.h"

// What the drive selector and the directory tree show, from the file system:
// names in lower case, in the order the system gives them.

// The directories inside dir, lower-cased, "." and ".." left out; one named
// outside the ANSI code page by its short name, or left out when it has none.
std::vector<std::string> SubDirectories(FileSystem& files, const std::string& dir);
bool HasSubDirectories(FileSystem& files, const std::string& dir);

// The steps from the drive's root down to the path: "c:\\", then each name.
std::vector<std::string> PathSteps(const std::string& path);

// The drive selector's rows ("a:" ...) and the row of the current directory's drive (-1 when none).
struct DriveRows {
    std::vector<std::string> rows;
    int current = -1;
};
DriveRows DriveBoxRows(FileSystem& files);
