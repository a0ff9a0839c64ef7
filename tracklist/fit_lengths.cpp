/*
 * Sorts the given rows into those timed from their files, in whole milliseconds, and those that
 * could not be timed, asking the progress between files whether to go on.
 */
#include "tracklist/fit_lengths.h"

#include <cmath>


namespace {

constexpr int32_t kReportEvery = 16;

}  // namespace

FitLengths TimeEntries(const TrackStore& store, const std::vector<int32_t>& entries, FileSystem& files,
                       FitProgress* progress, const InfoCache& cache) {
    FitLengths lengths;
    const auto count = static_cast<int32_t>(entries.size());
    for (int32_t k = 0; k < count; ++k) {
        const int32_t i = entries[static_cast<size_t>(k)];
        if (progress && k % kReportEvery == 0 && !progress->Continue(k, count)) {
            lengths.stopped = true;
            return lengths;
        }
        FoundItem item;
        const AudioInfo info = files.Lookup(store.Path(i), item) ? CachedFileInfo(files, store.Path(i), item, cache)
                                                                 : AudioInfo{};
        // The upper bound keeps the milliseconds inside 32 bits: 4e6 seconds would be
        // 4,000,000,000, under 4,294,967,295. A time that is not a number fails the comparisons
        // and ends up in untimed.
        if (info.HasDuration && info.Seconds >= 0 && info.Seconds < 4e6)
            lengths.items.push_back({i, static_cast<uint32_t>(std::llround(info.Seconds * 1000))});
        else
            lengths.untimed.push_back(i);
    }
    return lengths;
}
