#include "tracklist/fit_lengths.h"

#include <cmath>


namespace {

constexpr int32_t kReportEvery = 16;

}  // namespace

FitLengths TimeEntries(const TrackStore& store, FileSystem& files, FitProgress* progress, const InfoCache& cache) {
    FitLengths lengths;
    for (int32_t i = 0; i < store.Count(); ++i) {
        if (progress && i % kReportEvery == 0 && !progress->Continue(i, store.Count())) {
            lengths.stopped = true;
            return lengths;
        }
        FoundItem item;
        const AudioInfo info = files.Lookup(store.Path(i), item) ? CachedFileInfo(files, store.Path(i), item, cache)
                                                                 : AudioInfo{};
        if (info.HasDuration && info.Seconds >= 0 && info.Seconds < 4e6)
            lengths.items.push_back({i, static_cast<uint32_t>(std::llround(info.Seconds * 1000))});
        else
            lengths.untimed.push_back(i);
    }
    return lengths;
}
