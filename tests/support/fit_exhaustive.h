#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// The fit judged the slow, sure way: every subset of a small list.

// Rounded-up seconds and gaps; a track takes at least a second.
inline uint64_t RoundedTotal(const std::vector<uint32_t>& ms, const std::vector<int32_t>& chosen, uint32_t gap) {
    uint64_t total = 0;
    for (const int32_t i : chosen) total += std::max<uint64_t>(1, (uint64_t(ms[i]) + 999) / 1000 + gap);
    return total;
}

inline uint64_t ExactTotal(const std::vector<uint32_t>& ms, const std::vector<int32_t>& chosen, uint32_t gap) {
    uint64_t total = 0;
    for (const int32_t i : chosen) total += ms[i] + uint64_t(gap) * 1000;
    return total;
}

// The largest total of weights of any subset within the limit and the count
// (0: no limit).
inline uint64_t ExhaustiveBestTotal(const std::vector<uint64_t>& weights, uint64_t limit, int32_t maxCount) {
    uint64_t best = 0;
    for (uint32_t mask = 0; mask < (1u << weights.size()); ++mask) {
        uint64_t total = 0;
        int32_t count = 0;
        for (size_t i = 0; i < weights.size(); ++i)
            if (mask >> i & 1) {
                total += weights[i];
                ++count;
            }
        if ((maxCount <= 0 || count <= maxCount) && total <= limit) best = std::max(best, total);
    }
    return best;
}

// The largest total of rounded-up seconds and gaps of any subset within the
// length and the count (0: no limit).
inline uint64_t ExhaustiveBest(const std::vector<uint32_t>& ms, uint32_t lengthSeconds, uint32_t gap,
                               int32_t maxTracks) {
    std::vector<uint64_t> weights;
    for (size_t i = 0; i < ms.size(); ++i) weights.push_back(RoundedTotal(ms, {static_cast<int32_t>(i)}, gap));
    return ExhaustiveBestTotal(weights, lengthSeconds, maxTracks);
}
