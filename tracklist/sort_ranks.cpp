#include "tracklist/sort_ranks.h"

#include <algorithm>

namespace {

constexpr size_t kChunkBytes = 8;
constexpr uint32_t kMoreThanChunk = kChunkBytes + 1;

// A text at a depth: its next eight bytes, the high byte first and zeros past
// its end, and how many of them it has (kMoreThanChunk when more follow). Zeros
// past the end sort as a real zero byte would, so a prefix comes first by `left`.
struct ChunkItem {
    uint64_t chunk;
    const unsigned char* bytes;
    uint32_t size;
    uint32_t left;
    int32_t text;
};

bool ChunkBefore(const ChunkItem& a, const ChunkItem& b) {
    return a.chunk < b.chunk || (a.chunk == b.chunk && a.left < b.left);
}

bool SameChunk(const ChunkItem& a, const ChunkItem& b) { return a.chunk == b.chunk && a.left == b.left; }

void LoadChunk(ChunkItem& item, size_t depth) {
    const size_t left = item.size > depth ? item.size - depth : 0;
    const unsigned char* bytes = item.bytes + depth;
    uint64_t chunk = 0;
    if (left >= kChunkBytes) {
        for (size_t k = 0; k < kChunkBytes; ++k) chunk = chunk << 8 | bytes[k];
    } else {
        for (size_t k = 0; k < kChunkBytes; ++k) chunk = chunk << 8 | (k < left ? bytes[k] : 0u);
    }
    item.chunk = chunk;
    item.left = left > kChunkBytes ? kMoreThanChunk : static_cast<uint32_t>(left);
}

// Places lo..hi-1, whose texts agree in their first depth bytes.
struct Range {
    size_t lo, hi, depth;
};

// Once the items are sorted, the texts' bytes lie apart in memory: each load
// asks for one further on, so that it arrives while the ones before are read.
void LoadChunks(std::vector<ChunkItem>& items, const Range& range) {
    constexpr size_t kAhead = 16;
    for (size_t k = range.lo; k < range.hi; ++k) {
        if (k + kAhead < range.hi) {
            const ChunkItem& next = items[k + kAhead];
            __builtin_prefetch(next.bytes + std::min<size_t>(range.depth, next.size));
        }
        LoadChunk(items[k], range.depth);
    }
}

// Sorts the range by its next chunk; marks where a new text begins, and queues
// each group of equal chunks that goes on past them.
void SortRange(const Range& range, std::vector<ChunkItem>& items, std::vector<uint8_t>& newText,
               std::vector<Range>& work) {
    LoadChunks(items, range);
    const auto lo = items.begin() + static_cast<std::ptrdiff_t>(range.lo);
    const auto hi = items.begin() + static_cast<std::ptrdiff_t>(range.hi);
    const auto before = [](const ChunkItem& a, const ChunkItem& b) { return ChunkBefore(a, b); };
    if (!std::is_sorted(lo, hi, before)) std::sort(lo, hi, before);
    size_t from = range.lo;
    for (size_t k = range.lo + 1; k <= range.hi; ++k) {
        if (k < range.hi && SameChunk(items[k - 1], items[k])) continue;
        if (k < range.hi) newText[k] = 1;
        if (k - from > 1 && items[from].left == kMoreThanChunk) work.push_back({from, k, range.depth + kChunkBytes});
        from = k;
    }
}

TextRanks RanksOf(const std::vector<ChunkItem>& items, const std::vector<uint8_t>& newText) {
    TextRanks ranks;
    ranks.sorted.resize(items.size());
    ranks.rank.resize(items.size());
    int32_t rank = -1;
    for (size_t k = 0; k < items.size(); ++k) {
        if (newText[k]) {
            ++rank;
            ranks.start.push_back(static_cast<int32_t>(k));
        }
        ranks.sorted[k] = items[k].text;
        ranks.rank[static_cast<size_t>(items[k].text)] = rank;
    }
    ranks.start.push_back(static_cast<int32_t>(items.size()));
    return ranks;
}

}  // namespace

TextRanks RankTexts(const std::vector<std::string_view>& texts, int32_t count) {
    const auto size = static_cast<size_t>(count);
    std::vector<ChunkItem> items(size);
    for (size_t i = 0; i < size; ++i) {
        items[i].bytes = reinterpret_cast<const unsigned char*>(texts[i].data());
        items[i].size = static_cast<uint32_t>(texts[i].size());
        items[i].text = static_cast<int32_t>(i);
    }
    std::vector<uint8_t> newText(size, 0);
    if (size > 0) newText[0] = 1;
    std::vector<Range> work{{0, size, 0}};
    while (!work.empty()) {
        const Range range = work.back();
        work.pop_back();
        SortRange(range, items, newText, work);
    }
    return RanksOf(items, newText);
}
