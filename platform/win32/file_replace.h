#pragma once
#include <windows.h>

#include <string>

#include "platform/filesystem.h"

// The file a path leads to: a symbolic link's target (with the "\\?\" prefix
// as the system gives it), else the path itself, also when nothing bears it.
std::wstring FinalPath(const std::wstring& path);

// Puts the bytes (handed out in pieces) in the place of the file at a prefixed wide path so that a
// failure at any point leaves the previous file whole: a new file is written
// and flushed beside the one a symbolic link leads to, then moved over it. A
// read-only file is refused, as Windows refuses to replace one. Returns the
// error code of the first failure, 0 when all went well.
DWORD ReplaceFileContent(const std::wstring& path, const FilePieces& pieces);
