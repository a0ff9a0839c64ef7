// The fit on random lists of up to 16 entries, judged by an exhaustive search
// of every subset. The input: the length's seconds (two bytes), the gap, the
// track limit, the way and the split as one byte each, then three bytes of
// milliseconds per entry.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tests/support/fit_exhaustive.h"
#include "tracklist/fit.h"

namespace {

constexpr size_t kHeader = 6;
constexpr size_t kMostEntries = 16;

void CheckDiscs(const std::vector<uint32_t>& ms, const FitChoices& choices, const FitPlan& plan) {
    std::vector<int> placed(ms.size());
    for (const FitDisc& disc : plan.discs) {
        FUZZ_CHECK(disc.ms == ExactTotal(ms, disc.entries, choices.gapSeconds));
        FUZZ_CHECK(disc.ms <= uint64_t(choices.lengthSeconds) * 1000);
        FUZZ_CHECK(choices.maxTracks == 0 || disc.entries.size() <= size_t(choices.maxTracks));
        for (const int32_t entry : disc.entries) ++placed[entry];
    }
    for (const int32_t entry : plan.tooLong) ++placed[entry];
    for (const int32_t entry : plan.notPlaced) ++placed[entry];
    for (const int count : placed) FUZZ_CHECK(count == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    FitChoices choices;
    choices.lengthSeconds = data[0] << 8 | data[1];
    choices.gapSeconds = data[2] % 11;
    choices.maxTracks = data[3] % 18;
    choices.way = static_cast<FitWay>(data[4] % 3);
    choices.split = data[5] & 1;
    std::vector<uint32_t> ms;
    std::vector<FitItem> items;
    for (size_t at = kHeader; at + 3 <= size && ms.size() < kMostEntries; at += 3) {
        ms.push_back(static_cast<uint32_t>(data[at] << 16 | data[at + 1] << 8 | data[at + 2]) * 4);
        items.push_back({static_cast<int32_t>(items.size()), ms.back()});
    }
    RandomGenerator random;
    random.Seed(data[4]);
    const FitPlan plan = FitToLength(items, choices, random);
    CheckDiscs(ms, choices, plan);
    if (choices.way != FitWay::InOrder && !plan.discs.empty()) {
        const std::vector<int32_t>& first = plan.discs.front().entries;
        FUZZ_CHECK(RoundedTotal(ms, first, choices.gapSeconds) ==
                   ExhaustiveBest(ms, choices.lengthSeconds, choices.gapSeconds, choices.maxTracks));
    }
    return 0;
}
