#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_source.h"

// A file's bytes handed out a piece at a time, so that a long file is never
// whole in memory: each call points `piece` at the next bytes, which stay
// there until the next call, and returns false when none are left.
using FilePieces = std::function<bool(std::string_view& piece)>;

// File attribute bits as the directory enumeration reports them.
enum FileAttribute : uint32_t {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};

// The longest path, in bytes of its UTF-8 text, that the file system calls
// take: the wide calls' 32,767 characters less room for the prefix
// ("\\?\UNC\") that lifts the old limit of 259. (A character takes at least
// as many bytes in UTF-8 as units in UTF-16, so no path past it is taken.)
constexpr size_t kMaxPathLength = 32767 - 8;

struct FoundItem {
    std::string Name;
    uint32_t Attributes = 0;
    uint64_t Size = 0;
    // True when the name the system holds has no UTF-8 form (it holds an
    // unpaired surrogate): no path in UTF-8 reaches the item. Name then shows
    // each such unit as U+FFFD, enough to tell an MP3 file.
    bool NoUtf8Form = false;
    // The time of the last write, in the system's ticks (100 ns since 1601).
    uint64_t LastWrite = 0;
};

// True when an item with these attributes passes the attribute mask of an
// enumeration: plain files always pass; hidden, system, volume-label and
// directory items pass only when their bit is in the mask.
bool PassesMask(uint32_t attributes, uint32_t mask);

// The file system as the core sees it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Reports every item matching the pattern (a path whose last part may hold
    // wildcards) that passes the mask, in the order the system gives them.
    // Only one enumeration is open at a time. Returns false when the
    // enumeration cannot start (no such directory, no access, no match).
    virtual bool Enumerate(const std::string& pattern, uint32_t mask,
                           const std::function<void(const FoundItem&)>& visit) = 0;

    // The one item a path names (its last part holds no wildcards): the size and
    // attributes an enumeration of the path would report, the name as the path
    // spells it. One look-up, far cheaper than an enumeration on some systems.
    // Returns false when nothing bears the path or the path ends in a separator.
    virtual bool Lookup(const std::string& path, FoundItem& item) = 0;

    // The path's short (8.3) form as the system gives it; empty when the
    // volume keeps no short names or nothing bears the path.
    virtual std::string ShortPath(const std::string& path) = 0;

    // Full path of the running executable.
    virtual std::string ExePath() = 0;

    // Whole content of a file. Throws RunError with the run time's text.
    virtual std::string ReadContent(const std::string& path) = 0;

    // The file open for reading parts of it, the file's size taken at the
    // opening; nullptr when it cannot be opened.
    virtual std::unique_ptr<ByteSource> OpenSource(const std::string& path) = 0;

    // Replaces a file's content so that a failure at any point leaves the
    // previous file whole. Throws RunError with the run time's text.
    void ReplaceContent(const std::string& path, const std::string& bytes) { ReplacePieces(path, OnePiece(bytes)); }
    virtual void ReplacePieces(const std::string& path, const FilePieces& pieces) = 0;

    // The process's current directory, as the system spells it.
    virtual std::string CurrentDirectory() = 0;
    // Makes the directory the current one. Throws RunError with the run time's text.
    virtual void ChangeDirectory(const std::string& path) = 0;
    // The letters of the drives in use, in lower case and alphabetical order.
    virtual std::string DriveLetters() = 0;

    // Creates the file or empties an existing one, then writes the bytes.
    // Throws RunError "Cannot create file %s" or "Stream write error".
    void WriteContent(const std::string& path, const std::string& bytes) { WritePieces(path, OnePiece(bytes)); }
    virtual void WritePieces(const std::string& path, const FilePieces& pieces) = 0;

private:
    // The bytes as one piece; they last as long as the call that writes them.
    static FilePieces OnePiece(const std::string& bytes);
};
