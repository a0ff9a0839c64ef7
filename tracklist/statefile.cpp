#include "tracklist/statefile.h"

#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/text.h"

std::string StateFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "MP3.CFG"; }

bool PathExists(FileSystem& files, const std::string& path) {
    return files.Enumerate(path, faAnyFile, [](const FoundItem&) {});
}

bool EstimateSeconds(FileSystem& files, const std::string& line, const std::string& rateText, uint64_t& seconds) {
    if (line.size() < 2) return false;  // no path before the flag
    const std::string path = line.substr(0, line.size() - 1);
    if (!NamesOneFile(path)) return false;
    bool found = false;
    uint64_t size = 0;
    files.Enumerate(path, faAnyFile, [&](const FoundItem& item) {
        if (!found) size = item.Size;
        found = true;
    });
    if (found) seconds = EstimateTruncated(size, rateText);
    return found;
}
