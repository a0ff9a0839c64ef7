/*
 * Chooses between a reader's duration and the size-based estimate, and rounds the reader's
 * fractional seconds to whole ones. A duration the reader found takes precedence; without one,
 * only an MP3 name falls back on the estimate.
 */
#include "tracklist/exact_time.h"

#include <cmath>

#include "tracklist/audio/audio_file.h"
#include "tracklist/text.h"

namespace {

constexpr double kMostSeconds = 1e15;  // far beyond any file's; keeps the conversion defined

}  // namespace

uint64_t RoundedSeconds(double seconds) {
    // Negated so that NaN, for which the comparison is false, also gives 0.
    if (!(seconds > 0)) return 0;
    seconds = std::fmin(seconds, kMostSeconds);
    const double whole = std::floor(seconds);
    const double part = seconds - whole;
    const uint64_t n = static_cast<uint64_t>(whole);
    // So 2.5 gives 2 and 3.5 gives 4.
    if (part > 0.5 || (part == 0.5 && n % 2 == 1)) return n + 1;
    return n;
}

bool TimedByReader(const std::string& path, bool exactTimes) { return exactTimes || !IsMp3Name(path); }

AudioInfo ReadFileInfo(FileSystem& files, const std::string& path) {
    const std::unique_ptr<ByteSource> source = files.OpenSource(path);
    if (!source) return AudioInfo{};
    return ReadAudioInfo(*source, path);
}

uint64_t ShownSeconds(const AudioInfo& info, const std::string& path, uint64_t estimate) {
    if (info.HasDuration) return RoundedSeconds(info.Seconds);
    return IsMp3Name(path) ? estimate : 0;
}

bool Untimed(const AudioInfo& info, const std::string& path) { return !info.HasDuration && !IsMp3Name(path); }
