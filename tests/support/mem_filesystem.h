#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/filesystem.h"

// An in-memory file tree. Directories list their items in the order they were
// added, after "." and ".." (as the system lists them outside a drive root).
// Paths are compared without regard to letter case. As the system's calls
// do, the file operations take a path only up to its first NUL.
class MemFileSystem : public FileSystem {
public:
    // Adds a file (and its directories) with the given size or content.
    void AddFile(const std::string& path, uint64_t size, uint32_t attributes = faArchive);
    void AddFileWithContent(const std::string& path, const std::string& content);
    void AddDirectory(const std::string& path, uint32_t attributes = faDirectory);
    // Any item: a volume label, or one whose name has no UTF-8 form
    // ({"\xef\xbf\xbd", faDirectory, 0, true}, which no path reaches).
    void AddItem(const std::string& dir, const FoundItem& item);
    void Remove(const std::string& path);
    bool Exists(const std::string& path) const;
    std::string Content(const std::string& path) const;
    // Makes writes to files in this directory fail (a file's faReadOnly does too).
    void SetReadOnlyDirectory(const std::string& dir) { readOnlyDirs_.push_back(Key(dir)); }

    std::string exePath = "c:\\tarvolin\\tarvolin.exe";
    std::string currentDirectory = "c:\\";
    std::map<std::string, std::string> shortPaths;  // by full path, for the files that have one
    int enumerationsStarted = 0;
    int lookupsMade = 0;
    int sourcesOpened = 0;
    uint64_t bytesRead = 0;  // through the sources opened

    bool Enumerate(const std::string& pattern, uint32_t mask,
                   const std::function<void(const FoundItem&)>& visit) override;
    bool Lookup(const std::string& path, FoundItem& item) override;
    std::string ExePath() override { return exePath; }
    std::string ShortPath(const std::string& path) override {
        const auto found = shortPaths.find(path);
        return found == shortPaths.end() ? std::string() : found->second;
    }
    std::string ReadContent(const std::string& path) override;
    // A file added by its size alone reads as that many zeros; a directory does not open.
    std::unique_ptr<ByteSource> OpenSource(const std::string& path) override;
    void ReplacePieces(const std::string& path, const FilePieces& pieces) override;
    void WritePieces(const std::string& path, const FilePieces& pieces) override;
    std::string CurrentDirectory() override { return currentDirectory; }
    // Fails with the system's text when no directory bears the path.
    void ChangeDirectory(const std::string& path) override;
    // The drives of the items added.
    std::string DriveLetters() override;

    static std::string Key(std::string path);

private:
    struct Dir {
        std::vector<FoundItem> items;
        std::map<std::string, size_t> index;  // lower-case name -> position in items
        void Put(const FoundItem& item);
    };
    void EnsureDir(std::string dir);
    FoundItem* Find(const std::string& path);
    const FoundItem* Find(const std::string& path) const;
    bool Writable(const std::string& path) const;
    std::map<std::string, Dir> dirs_;
    std::map<std::string, std::string> contents_;
    std::vector<std::string> readOnlyDirs_;
    uint64_t writeClock_ = 0;  // each file added or written gets the next time of last write
};
