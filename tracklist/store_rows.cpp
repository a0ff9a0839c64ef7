// Taking entries out of the list and putting them back, many at once.
#include <algorithm>
#include <optional>
#include <utility>

#include "tracklist/store.h"

// The strings are moved out and the numbers copied, so the slot's played mark stays readable
// afterwards while its strings can no longer be relied on.
StoredEntry TrackStore::TakeEntry(int i) { return {std::move(texts_[i]), std::move(paths_[i]), played_[i], seconds_[i]}; }

void TrackStore::PutEntry(int i, StoredEntry&& entry) {
    texts_[i] = std::move(entry.text);
    paths_[i] = std::move(entry.path);
    played_[i] = entry.played;
    rowMarked_[i] = 0;
    seconds_[i] = entry.seconds;
}

void TrackStore::MoveSlot(int from, int to) {
    texts_[to] = std::move(texts_[from]);
    paths_[to] = std::move(paths_[from]);
    played_[to] = played_[from];
    rowMarked_[to] = rowMarked_[from];
    seconds_[to] = seconds_[from];
}

// The five vectors reach the same size and never shrink here. New slots hold empty strings, zero
// seconds and no marks.
void TrackStore::Grow(int32_t slots) {
    const auto size = static_cast<size_t>(slots);
    if (texts_.size() >= size) return;
    texts_.resize(size);
    paths_.resize(size);
    played_.resize(size);
    rowMarked_.resize(size);
    seconds_.resize(size);
}

// Makes room only: no slot is added, so Append still adds them one at a time.
void TrackStore::Reserve(int32_t entries) {
    const auto size = static_cast<size_t>(std::min(entries, capacity_));
    texts_.reserve(size);
    paths_.reserve(size);
    played_.reserve(size);
    rowMarked_.reserve(size);
    seconds_.reserve(size);
}

std::vector<StoredEntry> TrackStore::RemoveRows(const std::vector<int32_t>& rows) {
    unplayedStale_ = true;
    std::vector<StoredEntry> removed;
    if (rows.empty()) return removed;
    const int32_t kept = count_ - static_cast<int32_t>(rows.size());
    // An entry added later takes over its slot's played mark: the vacated
    // slots keep theirs. One row removed leaves the slot past the end exactly
    // as it was, its texts too, as a delete always has.
    const std::vector<uint8_t> vacatedMarks(played_.begin() + kept, played_.begin() + count_);
    // Copied before the loop, which moves the last entry's strings down or out.
    std::optional<StoredEntry> last;
    if (rows.size() == 1) last = Entry(count_ - 1);
    removed.reserve(rows.size());
    size_t next = 0;
    int32_t to = rows.front();
    // Rows {1, 3} of five entries: 1 and 3 are taken out, 2 moves to 1 and 4 to 2, and to ends at
    // 3, which is kept. At each move to is below from, so no entry still to be read is
    // overwritten.
    for (int32_t from = to; from < count_; ++from) {
        if (next < rows.size() && rows[next] == from) {
            removed.push_back(TakeEntry(from));
            ++next;
        } else {
            MoveSlot(from, to++);
        }
    }
    std::copy(vacatedMarks.begin(), vacatedMarks.end(), played_.begin() + kept);
    std::fill(rowMarked_.begin() + kept, rowMarked_.begin() + count_, uint8_t{0});
    if (last) PutEntry(kept, std::move(*last));
    count_ = kept;
    return removed;
}

void TrackStore::InsertRows(const std::vector<int32_t>& rows, std::vector<StoredEntry> entries) {
    unplayedStale_ = true;
    if (rows.empty()) return;
    const int32_t total = count_ + static_cast<int32_t>(rows.size());
    Grow(total);
    auto next = static_cast<int32_t>(rows.size()) - 1;
    int32_t from = count_ - 1;
    // Filled from the end, so an entry has moved on before its slot is written. Three entries and
    // rows {1, 3}: entry 2 goes to 4, the second new one to 3, entry 1 to 2, the first new one to
    // 1; entry 0 stays.
    for (int32_t to = total - 1; to >= rows.front(); --to) {
        if (next >= 0 && rows[static_cast<size_t>(next)] == to)
            PutEntry(to, std::move(entries[static_cast<size_t>(next--)]));
        else
            MoveSlot(from--, to);
    }
    count_ = total;
}

std::vector<StoredEntry> TrackStore::Splice(int32_t at, int32_t count, std::vector<StoredEntry> entries) {
    unplayedStale_ = true;
    std::vector<StoredEntry> replaced, tail;
    for (int32_t i = at; i < at + count; ++i) replaced.push_back(TakeEntry(i));
    // Taken out before anything is written, as a longer replacement would run over it. Ten
    // entries, at 2, count 3 and five new ones: the tail of five lands on 7 to 11 and count_
    // becomes 12.
    for (int32_t i = at + count; i < count_; ++i) tail.push_back(TakeEntry(i));
    int32_t to = at;
    Grow(at + static_cast<int32_t>(entries.size() + tail.size()));
    for (StoredEntry& entry : entries) PutEntry(to++, std::move(entry));
    for (StoredEntry& entry : tail) PutEntry(to++, std::move(entry));
    count_ = to;
    return replaced;
}
