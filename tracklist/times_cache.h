#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/filesystem.h"
#include "tracklist/audio/tag_texts.h"

// What the readers found in each file, kept between runs so that a file whose
// size and time of last write have not changed is not opened again. Kept
// beside the program as Tarvolin.cache: a version line, then one record a
// line, in UTF-8. It is only a cache: a file that cannot be read, or a line
// that makes no sense, is as if it were not there.
//
// A record of version 2 holds every text of the file's tags. Version 1 kept
// the title and artist alone: a cache of that version is read, and each of
// its records is written back in its own shape, as one whose tags are not
// whole, until the file is read again.

struct CachedFile {
    uint64_t size = 0;
    uint64_t writeTime = 0;    // the file system's time of last write
    bool hasDuration = false;  // false: the readers found no playing time
    double seconds = 0;
    TagTexts tags;
    bool wholeTags = true;     // false: a record of version 1, with the title and artist alone
    uint32_t seenDay = 0;      // the last day (since 1970) a search or a list saw the file
};

class TimesCache {
public:
    // At most this many records are written, one for each entry of the
    // longest list and more; the least needed go first.
    static constexpr size_t kMostRecords = 1000000;
    // A record of a file in no list and not seen for this many days goes before any other.
    static constexpr uint32_t kStaleDays = 90;

    // The records of a cache file of version 1 or 2; a file of another version, or none, gives none.
    static TimesCache FromBytes(const std::string& bytes);
    // The cache file: within kMostRecords, keeping first the files in a list,
    // then those seen in the last kStaleDays, then the most recently seen.
    std::string ToBytes(const std::function<bool(const std::string& path)>& inList, uint32_t today,
                        size_t mostRecords = kMostRecords) const;
    // The same bytes in pieces (FilePieces), never whole in memory, the files
    // in a list given by their paths as the list holds them (any letter case):
    // listedPath(i) for i below `listed`. Neither the cache nor the paths may
    // change while the pieces are written.
    FilePieces ToPieces(size_t listed, const std::function<const std::string&(size_t i)>& listedPath, uint32_t today,
                        size_t mostRecords = kMostRecords);

    // The file's record when its size and time of last write are these; the
    // record is marked seen today.
    const CachedFile* Find(const std::string& path, uint64_t size, uint64_t writeTime, uint32_t today);
    // The file's record, whatever its size and time: what the list last knew
    // of the file; none without a record.
    const CachedFile* Kept(const std::string& path) const;
    // The tags of that record; none without a record.
    const TagTexts* TagsOf(const std::string& path) const;
    // The file's record, replacing any other.
    void Put(const std::string& path, const CachedFile& record);
    size_t Size() const { return records_.size(); }
    // Records were put since the cache was read or last written (a record
    // only seen again waits for the next write).
    bool Changed() const { return changed_; }
    void Written() { changed_ = false; }

    // A record as kept: the write that last found its file in a list (0: none yet).
    struct Slot {
        CachedFile file;
        uint32_t listedAt = 0;
    };

private:
    std::unordered_map<std::string, Slot> records_;  // by the path in lower case
    uint32_t writes_ = 0;                            // the writes that found the files in a list
    bool changed_ = false;
};
