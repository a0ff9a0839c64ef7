#include "tracklist/statefile.h"

#include "tracklist/text.h"

std::string StateFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "MP3.CFG"; }
