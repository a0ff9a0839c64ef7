#include "tracklist/copy/copy_sources.h"

CopySources FindCopySources(const TrackStore& store, FileSystem& files) {
    CopySources sources;
    sources.listCount = store.Count();
    for (int32_t i = 0; i < store.Count(); ++i) {
        FoundItem item;
        if (files.Lookup(store.Path(i), item) && !(item.Attributes & faDirectory))
            sources.found.push_back({i, store.Path(i), item.Size});
        else
            sources.missing.push_back(i);
    }
    return sources;
}
