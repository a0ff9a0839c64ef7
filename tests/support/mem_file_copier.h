#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_copier.h"
#include "tests/support/mem_clock.h"
#include "tests/support/mem_filesystem.h"

// Copies within a MemFileSystem a chunk at a time, telling the progress after
// each chunk, with the failures a test sets: a drive that fills up, a file
// that cannot be read, a copy that comes out changed or short. The clock, when
// given, moves on with each chunk, so that the rate of a copy is the test's.
// Paths are compared as they are spelt.
class MemFileCopier : public FileCopier {
public:
    explicit MemFileCopier(MemFileSystem& files) : files_(files) {}

    DriveSpace space{uint64_t(1) << 40, 4096};  // what SpaceOf says of every folder
    bool spaceKnown = true;
    uint64_t chunkBytes = 1'000'000;
    MemClock* clock = nullptr;
    uint32_t msPerChunk = 0;

    // The drive is full once this many bytes were written to it in all ("Disk full").
    uint64_t fullAfter = std::numeric_limits<uint64_t>::max();
    // Sources that cannot be read past so many bytes ("Read error").
    std::map<std::string, uint64_t> readErrorAfter;
    // Sources whose copy comes out with its last byte changed, or a byte short, yet reported as copied.
    std::set<std::string> changedCopies;
    std::set<std::string> shortCopies;
    // Folders that cannot be made.
    std::set<std::string> unmakeable;

    std::vector<std::string> copies;  // the source of each copy started, in order
    uint64_t written = 0;             // bytes written to the drive in all

    bool SpaceOf(const std::string& folder, DriveSpace& space) override;
    bool MakeFolders(const std::string& folder) override;
    // Fails with "Path not found" when the target's folder was not made.
    CopyResult Copy(const std::string& from, const std::string& to, CopyProgress& progress) override;
    bool Remove(const std::string& path) override;
    std::unique_ptr<ByteSource> ReadBack(const std::string& path) override { return files_.OpenSource(path); }

private:
    bool FolderThere(const std::string& path);
    // Puts the first n bytes of the source's at the target.
    void PutPart(const std::string& to, const std::string& content, uint64_t n);
    void PutWhole(const std::string& from, const std::string& to, const std::string& content, uint64_t size);

    MemFileSystem& files_;
};
