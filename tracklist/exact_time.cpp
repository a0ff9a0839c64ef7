#include "tracklist/exact_time.h"

#include <cmath>

uint64_t RoundedSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double whole = std::floor(seconds);
    const double part = seconds - whole;
    const uint64_t n = static_cast<uint64_t>(whole);
    if (part > 0.5 || (part == 0.5 && n % 2 == 1)) return n + 1;
    return n;
}

Mp3Info ReadFileInfo(FileSystem& files, const std::string& path) {
    const std::unique_ptr<ByteSource> source = files.OpenSource(path);
    if (!source) return Mp3Info{};
    return ReadMp3Info(*source);
}

uint64_t ExactSeconds(const Mp3Info& info, uint64_t estimate) {
    return info.HasDuration ? RoundedSeconds(info.Seconds) : estimate;
}
