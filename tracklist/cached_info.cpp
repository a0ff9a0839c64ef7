/*
 * Gives a file's duration and tags from the cache where a fitting record exists, else reads the
 * file and records the result.
 */
#include "tracklist/cached_info.h"

#include "tracklist/audio/audio_file.h"

AudioInfo InfoOfRecord(const CachedFile& kept) {
    AudioInfo info;
    info.HasDuration = kept.hasDuration;
    info.Seconds = kept.seconds;
    info.Tags = kept.tags;
    return info;
}

AudioInfo CachedFileInfo(FileSystem& files, const std::string& path, const FoundItem& item, const InfoCache& use) {
    if (use.cache) {
        const CachedFile* kept = use.cache->Find(path, item.Size, item.LastWrite, use.today);
        // A record with partial tags still serves a caller that does not ask for all of them.
        if (kept && (kept->wholeTags || !use.wholeTags)) return InfoOfRecord(*kept);
    }
    const std::unique_ptr<ByteSource> source = files.OpenSource(path);
    // Leaves before the Put, so a file that cannot be opened is tried again next time.
    if (!source) return AudioInfo{};
    const AudioInfo info = ReadAudioInfo(*source, path);
    if (use.cache)
        use.cache->Put(path, {item.Size, item.LastWrite, info.HasDuration, info.Seconds, info.Tags, true, use.today});
    return info;
}
