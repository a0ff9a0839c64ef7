// How the exchange sort moves entries.
//
// The pass for i = 0 carries a running maximum into position 0: each position
// where a strictly larger text first appears takes the maximum before it, and
// position 0 ends with the first of the largest texts. Every later pass i finds
// positions 0..i-1 sorted with a largest text last and inserts entry x from
// position i: x lands after every text not above it, and each run of equal
// texts above x hands its first entry to the next run up (the last run's goes
// to position i); later j compare below that largest text and swap nothing.
//
// So a run of equal texts is a queue: an entry with its text joins at the
// back, and each smaller entry inserted while the run exists moves the front
// entry to the back. Each run is kept as the places where its entries joined
// a list plus a front that turns; the lists are rebuilt at the end.
#include "tracklist/exchange_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "tracklist/count_tree.h"

namespace {

// Dense rank of every text: 0 for the smallest, equal texts equal ranks.
std::vector<int32_t> DenseRanks(const std::vector<std::string_view>& texts, int32_t count, int32_t& distinct) {
    // Each text beside its index, so that the sort compares what lies beside it.
    std::vector<std::pair<std::string_view, int32_t>> byText(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) byText[i] = {texts[i], i};
    // A string_view compares its characters as unsigned bytes.
    std::sort(byText.begin(), byText.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int32_t> ranks(static_cast<size_t>(count));
    distinct = 0;
    for (int32_t k = 0; k < count; ++k) {
        if (k > 0 && byText[k - 1].first < byText[k].first) ++distinct;
        ranks[byText[k].second] = distinct;
    }
    if (count > 0) ++distinct;
    return ranks;
}

// One run of equal texts. Its entries form a list in which each joined at a
// known place; the front of the queue is a place in that list.
struct Run {
    int32_t start = 0;  // where the run's entries begin in the result
    int32_t joined = 0;
    int32_t front = 0;
    int32_t smallerSeen = 0;  // smaller entries inserted when it last turned

    // Applies the turns made by the smaller entries inserted since it last turned.
    void TurnTo(int32_t smallerInserted) {
        if (joined > 0) front = static_cast<int32_t>((int64_t{front} + smallerInserted - smallerSeen) % joined);
        smallerSeen = smallerInserted;
    }
};

// The list of one run, rebuilt from the places where its entries joined (the
// last to join takes its place among all, each earlier one among those left),
// written to the result from the front of the queue.
void WriteRun(const Run& run, const std::vector<int32_t>& members, const std::vector<int32_t>& places,
              CountTree& free, std::vector<int32_t>& list, std::vector<int32_t>& order) {
    free.FillOnes(run.joined);
    list.resize(static_cast<size_t>(run.joined));
    for (int32_t t = run.joined - 1; t >= 0; --t) {
        const int32_t at = free.FindNth(places[run.start + t]);
        list[at] = members[run.start + t];
        free.Add(at, -1);
    }
    for (int32_t q = 0; q < run.joined; ++q) order[run.start + q] = list[(run.front + q) % run.joined];
}

}  // namespace

std::vector<int32_t> ExchangeSortOrder(const std::vector<std::string_view>& texts, int32_t count) {
    std::vector<int32_t> at(static_cast<size_t>(count));
    std::iota(at.begin(), at.end(), 0);
    for (int32_t j = 1; j < count; ++j)
        if (texts[at[0]] < texts[at[j]]) std::swap(at[0], at[j]);

    int32_t distinct = 0;
    const std::vector<int32_t> ranks = DenseRanks(texts, count, distinct);
    std::vector<Run> runs(static_cast<size_t>(distinct));
    for (const int32_t rank : ranks) ++runs[rank].joined;
    for (int32_t rank = 1; rank < distinct; ++rank) runs[rank].start = runs[rank - 1].start + runs[rank - 1].joined;
    for (Run& run : runs) run.joined = 0;

    // Entries as they join their runs: who, and at which place of the run's list.
    std::vector<int32_t> members(static_cast<size_t>(count)), places(static_cast<size_t>(count));
    CountTree inserted(distinct);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t rank = ranks[at[i]];
        Run& run = runs[rank];
        run.TurnTo(inserted.Below(rank));
        members[run.start + run.joined] = at[i];
        places[run.start + run.joined] = run.front;
        ++run.joined;
        ++run.front;  // the old front moves one place up; the place counts modulo the size
        inserted.Add(rank, 1);
    }

    std::vector<int32_t> order(static_cast<size_t>(count)), list;
    CountTree free(0);
    for (int32_t rank = 0; rank < distinct; ++rank) {
        runs[rank].TurnTo(inserted.Below(rank));
        WriteRun(runs[rank], members, places, free, list, order);
    }
    return order;
}
