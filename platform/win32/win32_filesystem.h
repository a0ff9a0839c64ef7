#pragma once
#include "platform/filesystem.h"

// The file system through the wide Win32 calls, for the program's ANSI paths:
// paths past 259 characters reach their files, and names outside the ANSI code
// page come back by their short names or flagged (see FoundItem).
class Win32FileSystem : public FileSystem {
public:
    bool Enumerate(const std::string& pattern, uint32_t mask,
                   const std::function<void(const FoundItem&)>& visit) override;
    bool Lookup(const std::string& path, FoundItem& item) override;
    std::string ShortPath(const std::string& path) override;
    std::string ExePath() override;
    std::string ReadContent(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenSource(const std::string& path) override;
    void ReplacePieces(const std::string& path, const FilePieces& pieces) override;
    void WritePieces(const std::string& path, const FilePieces& pieces) override;
    std::string CurrentDirectory() override;
    void ChangeDirectory(const std::string& path) override;
    std::string DriveLetters() override;
};

// The run time's text for a Win32 error code on file input or output.
std::string IoErrorText(unsigned long code);
