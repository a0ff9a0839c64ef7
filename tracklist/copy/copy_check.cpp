/*
 * Reads both files in step into two buffers and stops at the first chunk that settles the outcome.
 */
#include "tracklist/copy/copy_check.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kCheckChunk = size_t(1) << 20;

}  // namespace

CheckOutcome CompareBytes(ByteSource& file, ByteSource& copy, const std::function<bool()>& goOn) {
    // Unequal sizes settle it without a read; two empty files are Same without goOn being asked.
    if (file.Size() != copy.Size()) return CheckOutcome::Differs;
    std::vector<char> ours(kCheckChunk);
    std::vector<char> theirs(kCheckChunk);
    for (uint64_t at = 0; at < file.Size(); at += kCheckChunk) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(kCheckChunk, file.Size() - at));
        // n never reaches past the end, so a short read means a failure.
        if (file.ReadAt(at, ours.data(), n) != n || copy.ReadAt(at, theirs.data(), n) != n)
            return CheckOutcome::Unreadable;
        if (std::memcmp(ours.data(), theirs.data(), n) != 0) return CheckOutcome::Differs;
        if (!goOn()) return CheckOutcome::Stopped;
    }
    return CheckOutcome::Same;
}
