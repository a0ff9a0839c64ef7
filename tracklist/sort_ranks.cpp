#include "tracklist/sort_ranks.h"

#include <algorithm>

namespace {

constexpr size_t kChunkBytes = 8;
constexpr uint32_t kMoreThanChunk = kChunkBytes + 1;

// A text at a depth: its next eight bytes, the high byte first and zeros past
// its end. Zeros past the end sort as a real zero byte would, so a chunk is
// followed by how many bytes of it the text has (ChunkLeft): a prefix first.
struct ChunkItem {
    uint64_t chunk;
    const unsigned char* bytes;
    uint32_t size;
    int32_t text;
};

size_t BytesLeft(const ChunkItem& item, size_t depth) { return item.size > depth ? item.size - depth : 0; }

// The bytes left past the depth, counted up to one more than a chunk.
uint32_t ChunkLeft(const ChunkItem& item, size_t depth) {
    return static_cast<uint32_t>(std::min<size_t>(BytesLeft(item, depth), kMoreThanChunk));
}

void LoadChunk(ChunkItem& item, size_t depth) {
    const size_t left = BytesLeft(item, depth);
    const unsigned char* bytes = item.bytes + depth;
    uint64_t chunk = 0;
    if (left >= kChunkBytes) {
        for (size_t k = 0; k < kChunkBytes; ++k) chunk = chunk << 8 | bytes[k];
    } else {
        for (size_t k = 0; k < kChunkBytes; ++k) chunk = chunk << 8 | (k < left ? bytes[k] : 0u);
    }
    item.chunk = chunk;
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
    const size_t depth = range.depth;
    const auto before = [depth](const ChunkItem& a, const ChunkItem& b) {
        return a.chunk < b.chunk || (a.chunk == b.chunk && ChunkLeft(a, depth) < ChunkLeft(b, depth));
    };
    if (!std::is_sorted(lo, hi, before)) std::sort(lo, hi, before);
    size_t from = range.lo;
    for (size_t k = range.lo + 1; k <= range.hi; ++k) {
        if (k < range.hi && !before(items[k - 1], items[k])) continue;
        if (k < range.hi) newText[k] = 1;
        if (k - from > 1 && ChunkLeft(items[from], depth) == kMoreThanChunk) work.push_back({from, k, depth + kChunkBytes});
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

TextRanks RankTexts(const SortKeyList& keys, int32_t count) {
    const auto size = static_cast<size_t>(count);
    std::vector<ChunkItem> items(size);
    for (int32_t i = 0; i < count; ++i) {
        const std::string_view key = keys.Key(i);
        items[i] = {0, reinterpret_cast<const unsigned char*>(key.data()), static_cast<uint32_t>(key.size()), i};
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
