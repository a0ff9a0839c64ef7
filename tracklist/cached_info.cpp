#include "tracklist/cached_info.h"

#include "tracklist/audio/audio_file.h"

AudioInfo CachedFileInfo(FileSystem& files, const std::string& path, const FoundItem& item, const InfoCache& use) {
    if (use.cache) {
        if (const CachedFile* kept = use.cache->Find(path, item.Size, item.LastWrite, use.today)) {
            AudioInfo info;
            info.HasDuration = kept->hasDuration;
            info.Seconds = kept->seconds;
            info.Tags.Title = kept->title;
            info.Tags.Artist = kept->artist;
            return info;
        }
    }
    const std::unique_ptr<ByteSource> source = files.OpenSource(path);
    if (!source) return AudioInfo{};
    const AudioInfo info = ReadAudioInfo(*source, path);
    if (use.cache)
        use.cache->Put(path, {item.Size, item.LastWrite, info.HasDuration, info.Seconds, info.Tags.Title, info.Tags.Artist, use.today});
    return info;
}
