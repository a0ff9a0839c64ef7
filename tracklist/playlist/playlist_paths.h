#pragma once
#include <string>
#include <string_view>

// The path as a play list in the folder stores it: relative when the file
// lies in the folder or below it (letters compared in any case), else as is.
std::string PathForPlaylist(const std::string& path, const std::string& folder);

// An entry's path, with "/" or "\", made absolute: relative paths from the
// folder, a path starting with one backslash on the folder's drive, and "."
// and ".." components worked out.
std::string ResolveEntryPath(std::string entry, const std::string& folder);
// True when ResolveEntryPath(path, "") gives the path back as it is: a "\\"
// after its root, no "/", and no part of it empty, "." or "..".
bool IsResolvedPath(std::string_view path);

// The path relative to the folder (ending in a backslash), with "..\" for each
// folder it climbs out of, letters compared in any case; as it is when it lies
// on another drive or share.
std::string RelativeToFolder(const std::string& path, const std::string& folder);

// True when the path lies in the folder (ending in a backslash) or below it, letters compared in any case.
bool LiesIn(const std::string& path, const std::string& folder);
