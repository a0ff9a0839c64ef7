#pragma once
#include <cstdint>
#include <vector>

#include "platform/random.h"

// Fitting entries to a length: a CD, a tape side, a run. Every disc holds a
// gap before each of its tracks, the first included, and is never longer than
// the length by the entries' exact times.

enum class FitWay {
    Best,     // the set with the largest total that fits
    InOrder,  // from the top while they fit; the first that does not starts the next disc
    Random,   // a best fit among the entries taken in a new random order
};

struct FitChoices {
    uint32_t lengthSeconds = 0;
    uint32_t gapSeconds = 0;
    int32_t maxTracks = 0;  // 0: no limit
    FitWay way = FitWay::Best;
    bool split = false;  // disc after disc until every entry is placed, instead of one disc
};

// One entry to place: its row in the list and its exact playing time.
struct FitItem {
    int32_t entry = 0;
    uint32_t ms = 0;
};

struct FitDisc {
    std::vector<int32_t> entries;  // in list order
    uint64_t ms = 0;               // the tracks and their gaps
};

struct FitPlan {
    std::vector<FitDisc> discs;
    std::vector<int32_t> tooLong;    // entries longer than the length alone (with their gap; at least a second)
    std::vector<int32_t> notPlaced;  // one disc: the entries that fit but were not chosen
    bool stopped = false;            // split: stopped by its progress; the discs so far are kept
};

// Told after each disc of a split, and asked whether to go on.
class FitProgress {
public:
    virtual ~FitProgress() = default;
    virtual bool Continue(int32_t placed, int32_t total) = 0;
};

// Plans the discs. The best fit is optimal for the times rounded up to whole
// seconds; the same items and choices give the same plan, At random aside.
FitPlan FitToLength(const std::vector<FitItem>& items, const FitChoices& choices, RandomGenerator& random,
                    FitProgress* progress = nullptr);
