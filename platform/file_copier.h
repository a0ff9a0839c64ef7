#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/byte_source.h"

// The room on the drive a folder lies on.
struct DriveSpace {
    uint64_t freeBytes = 0;     // free to this user, quotas counted
    uint32_t clusterBytes = 0;  // the drive's unit of allocation: a file takes whole clusters
};

// Told as one file's copy goes on, and asked whether to go on.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;
    // done of total bytes are copied; false cancels the copy.
    virtual bool Copied(uint64_t done, uint64_t total) = 0;
};

enum class CopyOutcome { Copied, Cancelled, Failed };

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Copied;
    std::string error;  // Failed: the run time's text for the system's error
};

// What copying files to a folder or a stick asks of the system beyond the
// file system seam.
class FileCopier {
public:
    virtual ~FileCopier() = default;

    // False when the drive cannot be asked (no such drive, no medium in it).
    // The folder itself need not exist yet.
    virtual bool SpaceOf(const std::string& folder, DriveSpace& space) = 0;
    // Makes the folder and every folder above it that is missing; false when
    // the folder is not there afterwards.
    virtual bool MakeFolders(const std::string& folder) = 0;
    // Copies the file to the target path, over a file that bears it. After a
    // cancel or a failure part of the copy may be left; the caller removes it.
    virtual CopyResult Copy(const std::string& from, const std::string& to, CopyProgress& progress) = 0;
    // Removes the file; false when it could not be removed or was not there.
    virtual bool Remove(const std::string& path) = 0;
    // The file's bytes as the drive holds them, past the system's cache, so
    // that a copy can be read back; nullptr when it cannot be opened.
    virtual std::unique_ptr<ByteSource> ReadBack(const std::string& path) = 0;
};
