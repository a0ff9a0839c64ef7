#include "tracklist/fit.h"

#include <algorithm>

namespace {

constexpr uint32_t kUnreached = 0xFFFFFFFF;
constexpr uint32_t kUnlimited = 0xFFFFFFFF;
// A best fit first looks among this many candidates, then twice as many, and
// so on: a disc filled to the second is the best there is, and is usually
// found among the first few dozen entries of a long list.
constexpr size_t kFirstWindow = 64;
// A set whose times were rounded up by at most this much in all is close
// enough to its sum: the set of the fewest tracks is taken then, and the set
// rounded up the least only when it is not, so that the entries that round up
// little are kept for the discs that need them.
constexpr uint64_t kCloseEnoughMs = 10000;
// A disc full to the second but not close enough is looked for again among
// more candidates, up to this many.
constexpr size_t kWidestCloseSearch = 1024;
// The most bits one table of the best fit keeps to find its way back through
// the sums (two tables at most are kept at once).
constexpr uint64_t kChoiceBitsBudget = uint64_t(96) << 20;

uint64_t GapMs(const FitChoices& choices) { return uint64_t(choices.gapSeconds) * 1000; }

// Whole seconds a track takes on a disc: its time rounded up, with its gap; at least one.
uint32_t WeightOf(const FitItem& item, uint32_t gapSeconds) {
    const uint64_t seconds = (uint64_t(item.ms) + 999) / 1000 + gapSeconds;
    return static_cast<uint32_t>(std::max<uint64_t>(seconds, 1));
}

uint32_t TrackLimit(const FitChoices& choices) {
    return choices.maxTracks > 0 ? static_cast<uint32_t>(choices.maxTracks) : kUnlimited;
}

// What a track costs on the way to a sum: one track, or the milliseconds its
// time was rounded up by.
uint32_t TrackCost(const FitItem&) { return 1; }
uint32_t RoundingCost(const FitItem& item) { return (1000 - item.ms % 1000) % 1000; }

// For each sum of weights within capacity, the cheapest set of candidates that
// reaches it exactly, one candidate at a time; the bit of (candidate, sum) says
// the candidate made that sum cheaper, which is the way back.
class SumTable {
public:
    SumTable(const std::vector<uint32_t>& weights, const std::vector<uint32_t>& costs, uint32_t capacity)
        : weights_(weights), width_(size_t(capacity) + 1), cost_(width_, kUnreached), count_(width_),
          took_((weights.size() * width_ + 63) / 64) {
        cost_[0] = 0;
        uint32_t reach = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const uint32_t w = weights[i];
            if (w > capacity) continue;
            const uint32_t top = static_cast<uint32_t>(std::min<uint64_t>(capacity, uint64_t(reach) + w));
            for (uint32_t s = top; s >= w; --s) Offer(i, s, costs[i]);
            reach = top;
        }
        reach_ = reach;
    }

    uint32_t Reach() const { return reach_; }
    bool Reached(uint32_t sum) const { return cost_[sum] != kUnreached; }
    uint32_t Cost(uint32_t sum) const { return cost_[sum]; }
    uint32_t Count(uint32_t sum) const { return count_[sum]; }

    // The positions of the candidates of the cheapest set that reaches the sum.
    std::vector<size_t> SetOf(uint32_t sum) const {
        std::vector<size_t> chosen;
        for (size_t i = weights_.size(); i-- > 0 && sum > 0;) {
            const size_t bit = i * width_ + sum;
            if (!(took_[bit / 64] >> (bit % 64) & 1)) continue;
            chosen.push_back(i);
            sum -= weights_[i];
        }
        return chosen;
    }

private:
    void Offer(size_t i, uint32_t s, uint32_t cost) {
        const uint32_t from = cost_[s - weights_[i]];
        if (from == kUnreached || from + cost >= cost_[s]) return;
        cost_[s] = from + cost;
        count_[s] = count_[s - weights_[i]] + 1;
        const size_t bit = i * width_ + s;
        took_[bit / 64] |= uint64_t(1) << (bit % 64);
    }

    const std::vector<uint32_t>& weights_;
    size_t width_;
    std::vector<uint32_t> cost_;
    std::vector<uint32_t> count_;
    std::vector<uint64_t> took_;
    uint32_t reach_ = 0;
};

std::vector<uint32_t> CostsOf(const std::vector<FitItem>& candidates, size_t n, uint32_t (*cost)(const FitItem&)) {
    std::vector<uint32_t> costs;
    for (size_t i = 0; i < n; ++i) costs.push_back(cost(candidates[i]));
    return costs;
}

uint64_t RoundingOf(const std::vector<FitItem>& candidates, const std::vector<size_t>& chosen) {
    uint64_t rounding = 0;
    for (const size_t i : chosen) rounding += RoundingCost(candidates[i]);
    return rounding;
}

// The largest sum within capacity that at most limit of the first n
// candidates reach: the set of the fewest tracks that reaches it, or where that
// was rounded up by more than kCloseEnoughMs, the set rounded up the least
// that keeps to the limit. Returns positions in candidates.
std::vector<size_t> BestSubset(const std::vector<FitItem>& candidates, const std::vector<uint32_t>& weights,
                               uint32_t capacity, uint32_t limit) {
    const size_t n = weights.size();
    const SumTable fewest(weights, CostsOf(candidates, n, TrackCost), capacity);
    uint32_t best = fewest.Reach();
    while (best > 0 && !(fewest.Reached(best) && fewest.Cost(best) <= limit)) --best;
    std::vector<size_t> chosen = fewest.SetOf(best);
    if (RoundingOf(candidates, chosen) <= kCloseEnoughMs) return chosen;
    const SumTable closest(weights, CostsOf(candidates, n, RoundingCost), capacity);
    return closest.Count(best) <= limit ? closest.SetOf(best) : chosen;
}

// The best disc from the candidates, looked for among the first ones and
// then among more until the disc is full to the second or all were seen.
// Returns positions in candidates.
std::vector<size_t> BestDisc(const std::vector<FitItem>& candidates, const FitChoices& choices) {
    const uint32_t capacity = choices.lengthSeconds;
    const size_t byMemory = std::max<size_t>(1, size_t(kChoiceBitsBudget / (uint64_t(capacity) + 1)));
    const size_t all = std::min(candidates.size(), byMemory);
    std::vector<uint32_t> weights;
    for (size_t window = std::min(all, kFirstWindow);; window = std::min(all, window * 2)) {
        weights.clear();
        for (size_t i = 0; i < window; ++i) weights.push_back(WeightOf(candidates[i], choices.gapSeconds));
        std::vector<size_t> chosen = BestSubset(candidates, weights, capacity, TrackLimit(choices));
        uint64_t sum = 0;
        for (const size_t i : chosen) sum += weights[i];
        const bool closeEnough = RoundingOf(candidates, chosen) <= kCloseEnoughMs || window >= kWidestCloseSearch;
        if ((sum == capacity && closeEnough) || window == all) return chosen;
    }
}

FitDisc DiscOf(std::vector<FitItem> tracks, const FitChoices& choices) {
    std::sort(tracks.begin(), tracks.end(), [](const FitItem& a, const FitItem& b) { return a.entry < b.entry; });
    FitDisc disc;
    for (const FitItem& track : tracks) {
        disc.entries.push_back(track.entry);
        disc.ms += track.ms + GapMs(choices);
    }
    return disc;
}

// Takes the chosen positions out of the candidates, the others keeping their order.
std::vector<FitItem> TakeOut(std::vector<FitItem>& candidates, std::vector<size_t> chosen) {
    std::sort(chosen.begin(), chosen.end());
    std::vector<FitItem> taken;
    std::vector<FitItem> rest;
    size_t next = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (next < chosen.size() && chosen[next] == i) {
            taken.push_back(candidates[i]);
            ++next;
        } else {
            rest.push_back(candidates[i]);
        }
    }
    candidates.swap(rest);
    return taken;
}

void PlanBest(std::vector<FitItem> candidates, const FitChoices& choices, FitProgress* progress, FitPlan& plan) {
    const int32_t total = static_cast<int32_t>(candidates.size());
    do {
        std::vector<FitItem> tracks = TakeOut(candidates, BestDisc(candidates, choices));
        if (tracks.empty()) break;
        plan.discs.push_back(DiscOf(std::move(tracks), choices));
        if (!choices.split) break;
        if (progress && !candidates.empty() &&
            !progress->Continue(total - static_cast<int32_t>(candidates.size()), total)) {
            plan.stopped = true;
            return;
        }
    } while (!candidates.empty());
    if (!choices.split) {
        for (const FitItem& item : candidates) plan.notPlaced.push_back(item.entry);
        std::sort(plan.notPlaced.begin(), plan.notPlaced.end());
    }
}

void PlanInOrder(const std::vector<FitItem>& candidates, const FitChoices& choices, FitPlan& plan) {
    const uint64_t lengthMs = uint64_t(choices.lengthSeconds) * 1000;
    std::vector<FitItem> disc;
    uint64_t discMs = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const uint64_t trackMs = candidates[i].ms + GapMs(choices);
        const bool full = choices.maxTracks > 0 && disc.size() >= size_t(choices.maxTracks);
        if (full || discMs + trackMs > lengthMs) {
            plan.discs.push_back(DiscOf(std::move(disc), choices));
            disc.clear();
            discMs = 0;
            if (!choices.split) {
                for (; i < candidates.size(); ++i) plan.notPlaced.push_back(candidates[i].entry);
                return;
            }
        }
        disc.push_back(candidates[i]);
        discMs += trackMs;
    }
    if (!disc.empty()) plan.discs.push_back(DiscOf(std::move(disc), choices));
}

}  // namespace

FitPlan FitToLength(const std::vector<FitItem>& items, const FitChoices& choices, RandomGenerator& random,
                    FitProgress* progress) {
    FitPlan plan;
    std::vector<FitItem> candidates;
    for (const FitItem& item : items) {
        if (WeightOf(item, choices.gapSeconds) > choices.lengthSeconds)
            plan.tooLong.push_back(item.entry);
        else
            candidates.push_back(item);
    }
    if (choices.way == FitWay::InOrder) {
        PlanInOrder(candidates, choices, plan);
        return plan;
    }
    if (choices.way == FitWay::Random)
        for (size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[random.Below(static_cast<int>(i))]);
    PlanBest(std::move(candidates), choices, progress, plan);
    return plan;
}
