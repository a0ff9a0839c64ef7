/*
 * Locates the state file and checks list lines against the disk, where a line is a path followed
 * by one flag character.
 */
#include "tracklist/statefile.h"

#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"
#include "tracklist/text.h"

std::string StateFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "MP3.CFG"; }

bool PathExists(FileSystem& files, const std::string& path) {
    FoundItem item;
    return files.Lookup(path, item);
}

// seconds is written only once the file has been found; a path refused by NamesOneFile or Lookup
// leaves it as it was.
bool EstimateSeconds(FileSystem& files, const std::string& line, const std::string& rateText, bool exactTimes,
                     uint64_t& seconds) {
    if (line.size() < 2) return false;  // no path before the flag
    const std::string path = line.substr(0, line.size() - 1);
    if (!NamesOneFile(path)) return false;
    FoundItem item;
    if (!files.Lookup(path, item)) return false;
    seconds = EstimateTruncated(item.Size, rateText);
    if (exactTimes) seconds = ExactSeconds(ReadFileInfo(files, path), seconds);
    return true;
}
