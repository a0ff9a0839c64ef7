#include "tracklist/statefile/statefile.h"

#include "platform/text_path.h"
#include "tracklist/audio/audio_file.h"
#include "tracklist/carried_names.h"
#include "tracklist/estimate.h"
#include "tracklist/exact_time.h"

std::string StateFilePath(FileSystem& files) { return ExeDirectory(files.ExePath()) + "MP3.CFG"; }

bool PathExists(FileSystem& files, const std::string& path) {
    FoundItem item;
    return files.Lookup(path, item);
}

bool StateLineSeconds(FileSystem& files, const std::string& line, const std::string& rateText, bool exactTimes,
                     uint64_t& seconds, const InfoCache& cache) {
    if (line.size() < 2) return false;  // no path before the flag
    const std::string path = line.substr(0, line.size() - 1);
    if (!NamesOneFile(path)) return false;
    if (TimedByReader(path, exactTimes) && cache.cache) {
        // The look-up tells whether the cache's record still holds.
        FoundItem item;
        if (!files.Lookup(path, item)) return false;
        const uint64_t estimate = EstimateTruncated(item.Size, rateText);
        seconds = ShownSeconds(CachedFileInfo(files, path, item, cache), path, estimate);
        return true;
    }
    if (TimedByReader(path, exactTimes)) {
        // One opening tells both that a file bears the path and its size, for
        // the estimate should the reader find no playing time.
        if (const std::unique_ptr<ByteSource> source = files.OpenSource(path)) {
            seconds = ShownSeconds(ReadAudioInfo(*source, path), path, EstimateTruncated(source->Size(), rateText));
            return true;
        }
    }
    FoundItem item;
    if (!files.Lookup(path, item)) return false;
    seconds = EstimateTruncated(item.Size, rateText);
    return true;
}
