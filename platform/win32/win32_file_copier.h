#pragma once
#include "platform/file_copier.h"

// Copies through CopyFileExW, and asks the drive through GetDiskFreeSpaceExW
// and GetDiskFreeSpaceW; every path in its long form ("\\?\"), as the file
// system's calls take it.
class Win32FileCopier : public FileCopier {
public:
    bool SpaceOf(const std::string& folder, DriveSpace& space) override;
    bool MakeFolders(const std::string& folder) override;
    CopyResult Copy(const std::string& from, const std::string& to, CopyProgress& progress) override;
    bool Remove(const std::string& path) override;
    std::unique_ptr<ByteSource> ReadBack(const std::string& path) override;
};
