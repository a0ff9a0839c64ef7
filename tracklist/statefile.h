#pragma once
#include <string>

#include "platform/filesystem.h"

// The state file "MP3.CFG" beside the running executable.
std::string StateFilePath(FileSystem& files);
