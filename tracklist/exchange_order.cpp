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

#include "tracklist/count_tree.h"
#include "tracklist/sort_rank_counts.h"
#include "tracklist/sort_ranks.h"

namespace {

// One run of equal texts. Its entries form a list in which each joined at a
// known place; the front of the queue is a place in that list.
struct Run {
    int32_t start = 0;  // where the run's entries begin in the result
    int32_t base = 0;   // where they begin in the lists of members and places
    int32_t joined = 0;
    int32_t front = 0;
    int32_t smallerSeen = 0;  // smaller entries inserted when it last turned

    // Applies the turns made by the smaller entries inserted since it last turned.
    void TurnTo(int32_t smallerInserted) {
        if (joined > 0) front = static_cast<int32_t>((int64_t{front} + smallerInserted - smallerSeen) % joined);
        smallerSeen = smallerInserted;
    }
};

// The runs of more than one entry; an entry alone with its text has its place
// in the sorted order already.
struct Queues {
    std::vector<int32_t> runOf;  // each rank's run, -1 for a rank of one entry
    std::vector<Run> runs;
    std::vector<int32_t> members, places;  // entries as they joined their runs, and the places they took

    explicit Queues(const TextRanks& ranks) : runOf(static_cast<size_t>(ranks.Distinct()), -1) {
        int32_t base = 0;
        for (int32_t rank = 0; rank < ranks.Distinct(); ++rank) {
            if (ranks.Size(rank) < 2) continue;
            runOf[rank] = static_cast<int32_t>(runs.size());
            Run run;
            run.start = ranks.start[rank];
            run.base = base;
            runs.push_back(run);
            base += ranks.Size(rank);
        }
        members.resize(static_cast<size_t>(base));
        places.resize(static_cast<size_t>(base));
    }

    void Join(Run& run, int32_t entry, int32_t smallerInserted) {
        run.TurnTo(smallerInserted);
        members[run.base + run.joined] = entry;
        places[run.base + run.joined] = run.front;
        ++run.joined;
        ++run.front;  // the old front moves one place up; the place counts modulo the size
    }
};

// Visits the entries in the order the passes insert them: as they stand after
// the pass for i = 0, which carries a running maximum forward, leaving at each
// place where a larger text first appears the maximum before it, and at place
// 0 the first of the largest texts.
template <class Visit>
void InInsertionOrder(const std::vector<int32_t>& rank, int32_t count, Visit visit) {
    if (count == 0) return;
    visit(static_cast<int32_t>(std::max_element(rank.begin(), rank.end()) - rank.begin()));
    int32_t carried = 0;
    for (int32_t j = 1; j < count; ++j) {
        if (rank[carried] < rank[j]) {
            visit(carried);
            carried = j;
        } else {
            visit(j);
        }
    }
}

// The list of one run, rebuilt from the places where its entries joined (the
// last to join takes its place among all, each earlier one among those left),
// written to the result from the front of the queue.
void WriteRun(const Run& run, const Queues& queues, CountTree& free, std::vector<int32_t>& list,
              std::vector<int32_t>& order) {
    free.FillOnes(run.joined);
    list.resize(static_cast<size_t>(run.joined));
    for (int32_t t = run.joined - 1; t >= 0; --t) {
        const int32_t at = free.FindNth(queues.places[run.base + t]);
        list[at] = queues.members[run.base + t];
        free.Add(at, -1);
    }
    for (int32_t q = 0; q < run.joined; ++q) order[run.start + q] = list[(run.front + q) % run.joined];
}

}  // namespace

std::vector<int32_t> ExchangeSortOrder(const SortKeyList& keys, int32_t count) {
    TextRanks ranks = RankTexts(keys, count);
    Queues queues(ranks);
    RankCounts inserted(ranks.Distinct());
    InInsertionOrder(ranks.rank, count, [&](int32_t entry) {
        const int32_t rank = ranks.rank[entry];
        const int32_t run = queues.runOf[rank];
        if (run >= 0) queues.Join(queues.runs[run], entry, inserted.Below(rank));
        inserted.Add(rank);
    });
    std::vector<int32_t> order = std::move(ranks.sorted), list;
    CountTree free(0);
    for (Run& run : queues.runs) {
        run.TurnTo(run.start);  // every smaller entry is in by now, and there are as many as the run's start
        WriteRun(run, queues, free, list, order);
    }
    return order;
}
