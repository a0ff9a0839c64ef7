/*
 * Finds the one run of entries that differs between a copy taken before a change and the store
 * after it, and swaps that run in and out. EntriesBefore has to be built before the change;
 * ChangeTo then trims what matches at both ends and moves the old run into a Spliced. Each
 * exchange puts the kept run into the list and keeps the one it replaced.
 */
#include "tracklist/undo/spliced.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "tracklist/undo/entry_bytes.h"

namespace {

bool SameAsStored(const StoredEntry& entry, const TrackStore& store, int32_t i) {
    return entry.seconds == store.Seconds(i) && (entry.played != 0) == store.Played(i) && entry.text == store.Text(i) &&
           entry.path == store.Path(i);
}

}  // namespace

Spliced::Spliced(int32_t at, int32_t length, std::vector<StoredEntry> other, size_t bytes)
    : at_(at), length_(length), other_(std::move(other)), bytes_(bytes) {}

void Spliced::Exchange(TrackStore& store) {
    // Read before other_ is moved from: the run going in now is the one the next exchange takes
    // out.
    const auto length = static_cast<int32_t>(other_.size());
    other_ = store.Splice(at_, length_, std::move(other_));
    length_ = length;
}

EntriesBefore::EntriesBefore(const TrackStore& store) {
    entries_.reserve(static_cast<size_t>(store.Count()));
    for (int32_t i = 0; i < store.Count(); ++i) entries_.push_back(store.Entry(i));
}

std::unique_ptr<StepChange> EntriesBefore::ChangeTo(const TrackStore& store) {
    const auto before = static_cast<int32_t>(entries_.size());
    const int32_t after = store.Count();
    const int32_t common = std::min(before, after);
    int32_t head = 0;
    while (head < common && SameAsStored(entries_[static_cast<size_t>(head)], store, head)) ++head;
    if (head == before && head == after) return nullptr;
    int32_t tail = 0;
    // The tail may not reach into the head, or an entry would count twice: A A grown to A A A
    // gives head 2, tail 0 and a run of one new entry.
    while (tail < common - head &&
           SameAsStored(entries_[static_cast<size_t>(before - 1 - tail)], store, after - 1 - tail))
        ++tail;
    // Moves the run out of entries_, so ChangeTo is good for one call.
    std::vector<StoredEntry> run(std::make_move_iterator(entries_.begin() + head),
                                 std::make_move_iterator(entries_.end() - tail));
    size_t bytes = sizeof(Spliced);
    for (const StoredEntry& entry : run) bytes += BytesOf(entry);
    for (int32_t i = head; i < after - tail; ++i) bytes += BytesOf(store, i);
    return std::make_unique<Spliced>(head, after - head - tail, std::move(run), bytes);
}
