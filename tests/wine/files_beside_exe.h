#pragma once
#include <string>
#include <utility>

#include "platform/win32/win32_filesystem.h"

// The real file system, with the executable's path set to one in a test
// directory: the program's files beside it (MP3.CFG, Tarvolin.ini) are that
// directory's.
class FilesBesideExe : public Win32FileSystem {
public:
    explicit FilesBesideExe(std::string exePath) : exePath_(std::move(exePath)) {}
    std::string ExePath() override { return exePath_; }

private:
    std::string exePath_;
};
