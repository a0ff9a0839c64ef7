#pragma once
#include <string>

// The path as a play list in the folder stores it: relative when the file
// lies in the folder or below it (letters compared in any case), else as is.
std::string PathForPlaylist(const std::string& path, const std::string& folder);

// An entry's path, with "/" or "\", made absolute: relative paths from the
// folder, a path starting with one backslash on the folder's drive, and "."
// and ".." components worked out.
std::string ResolveEntryPath(std::string entry, const std::string& folder);
