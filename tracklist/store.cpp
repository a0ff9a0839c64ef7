/*
 * Keeps the track list as five parallel vectors: slot i of each belongs to the same entry, and
 * only the first count_ slots are in the list. Adding, removing, reordering and folding change all
 * five together, and later additions reuse the slots past the end. The index of unplayed entries
 * is a cache: Mark and Unmark update it in place, other changes to the played marks or to which
 * entries are listed set unplayedStale_, and the next UnplayedCount or NthUnplayed rebuilds it. A
 * marker put there by playback is a flag in rowMarked_, apart from the text.
 */
#include "tracklist/store.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "tracklist/text.h"

const char* const PlayedMarker = "  <-";

namespace {

// Collected in a second vector first, so that no entry is overwritten before it is taken. An index
// may appear only once in the order, since its string is moved out the first time.
template <class T>
void MoveInOrder(std::vector<T>& slots, const std::vector<int32_t>& order) {
    std::vector<T> moved;
    moved.reserve(order.size());
    for (const int32_t from : order) moved.push_back(std::move(slots[from]));
    std::move(moved.begin(), moved.end(), slots.begin());
}

// The vacated last slot keeps what it held.
template <class T>
void CloseGap(std::vector<T>& slots, int k, int end) {
    // Set aside because the shift moves the last value down: with k = 1 and end = 4, a b c d
    // becomes a c d d.
    T last = slots[end - 1];
    std::move(slots.begin() + k + 1, slots.begin() + end, slots.begin() + k);
    slots[end - 1] = std::move(last);
}

// A slot reuses its storage from an earlier list: a string is copied in
// unless it is given up and the slot's storage is too small for it.
void Fill(std::string& slot, const std::string& text) { slot = text; }
void Fill(std::string& slot, std::string&& text) {
    if (slot.capacity() >= text.size())
        slot = text;
    else
        slot = std::move(text);
}

}  // namespace

std::vector<std::string> TrackStore::Rows() const {
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(count_));
    for (int i = 0; i < count_; ++i) rows.push_back(Row(i));
    return rows;
}

void TrackStore::DropRowMarkers() { std::fill(rowMarked_.begin(), rowMarked_.end(), 0); }

void TrackStore::StartList(bool append) {
    unplayedStale_ = true;
    if (append) return;
    count_ = 0;
    // Reaches the slots past the end too, so entries added to the new list take over no mark from
    // an old one.
    ClearPlayedMarks();
    totalSeconds_ = 0;
}

bool TrackStore::Add(const std::string& path, const std::string& text, uint64_t seconds) {
    return Append(path, text, seconds);
}

bool TrackStore::Add(std::string&& path, std::string&& text, uint64_t seconds) {
    return Append(std::move(path), std::move(text), seconds);
}

template <class String>
bool TrackStore::Append(String&& path, String&& text, uint64_t seconds) {
    unplayedStale_ = true;
    if (Full()) return false;
    // A slot is made only when none is left over from a longer list. The five vectors grow alike,
    // so one index fits them all.
    if (static_cast<size_t>(count_) == texts_.size()) {
        texts_.emplace_back();
        paths_.emplace_back();
        played_.push_back(0);
        rowMarked_.push_back(0);
        seconds_.push_back(0);
    }
    Fill(paths_[count_], std::forward<String>(path));
    Fill(texts_[count_], std::forward<String>(text));
    rowMarked_[count_] = 0;
    seconds_[count_] = seconds;
    totalSeconds_ += seconds;
    ++count_;
    return true;
}

void TrackStore::Remove(int k) {
    unplayedStale_ = true;
    if (count_ == 0) return;
    if (k >= 0 && k < count_) {
        CloseGap(texts_, k, count_);
        CloseGap(paths_, k, count_);
        CloseGap(played_, k, count_);
        CloseGap(rowMarked_, k, count_);
        CloseGap(seconds_, k, count_);
    }
    --count_;
}

void TrackStore::ClearPlayedMarks() {
    unplayedStale_ = true;
    std::fill(played_.begin(), played_.end(), 0);
    std::fill(rowMarked_.begin(), rowMarked_.end(), 0);
}

void TrackStore::Mark(int i) {
    // Stands before the change to played_, which it reads: the index hears only of a listed entry
    // whose mark really turns, and of nothing while it waits to be rebuilt.
    if (!unplayedStale_ && i < count_ && !played_[i]) unplayed_.Mark(i, true);
    played_[i] = 1;
    // As IsMarked(Row(i)), without making the row.
    if (!rowMarked_[i] && !IsMarked(texts_[i])) rowMarked_[i] = 1;
}

void TrackStore::Unmark(int i) {
    std::string& text = texts_[i];
    if (IsMarked(text) && text.size() >= 4) text.erase(text.size() - 4);
    if (!unplayedStale_ && i < count_ && played_[i]) unplayed_.Mark(i, false);
    played_[i] = 0;
    rowMarked_[i] = 0;
}

void TrackStore::Reorder(const std::vector<int32_t>& order) {
    unplayedStale_ = true;
    // Each cycle of the order moved round in place: no second copy of the list.
    std::vector<bool> placed(order.size());
    // With order {2, 0, 1}, entry 0 is held, 2 moves to place 0, 1 moves to place 2, and the held
    // entry goes to place 1, where the cycle is back at its start.
    for (int32_t start = 0; start < static_cast<int32_t>(order.size()); ++start) {
        if (placed[start] || order[start] == start) continue;
        // Held separately: a StoredEntry has no row marker, and PutEntry clears the one in the
        // slot.
        const uint8_t heldMark = rowMarked_[start];
        StoredEntry held = TakeEntry(start);
        int32_t to = start;
        for (int32_t from = order[to]; from != start; to = from, from = order[to]) {
            MoveSlot(from, to);
            placed[to] = true;
        }
        PutEntry(to, std::move(held));
        rowMarked_[to] = heldMark;
        placed[to] = true;
    }
}

void TrackStore::Gather(const std::vector<int32_t>& order) {
    unplayedStale_ = true;
    MoveInOrder(texts_, order);
    MoveInOrder(paths_, order);
    MoveInOrder(played_, order);
    MoveInOrder(rowMarked_, order);
    MoveInOrder(seconds_, order);
}

void TrackStore::Keep(const std::vector<int32_t>& order) {
    const auto kept = std::find(order.begin(), order.end(), current_);
    Gather(order);
    count_ = static_cast<int32_t>(order.size());
    totalSeconds_ = 0;
    for (int32_t i = 0; i < count_; ++i) totalSeconds_ += seconds_[i];
    // Comes after Gather, because SelectCurrent copies the path from the entry's new place. With
    // order {4, 2, 7} and current entry 2, the new index is 1.
    SelectCurrent(kept != order.end() ? static_cast<int32_t>(kept - order.begin()) : (count_ > 0 ? 0 : -1));
}

std::vector<int32_t> TrackStore::Fold(const std::vector<int32_t>& sameAs) {
    unplayedStale_ = true;
    std::vector<int32_t> place(static_cast<size_t>(count_));
    int32_t kept = 0;
    uint64_t total = 0;
    // sameAs {0, 1, 0, 3} gives the places {0, 1, 0, 2}: entry 2 shares place 0 and entry 3 closes
    // up. An earlier entry's place is already known when a later one is folded into it.
    for (int32_t i = 0; i < count_; ++i) {
        const int32_t first = sameAs[i];
        if (first != i) {
            place[i] = place[first];
            played_[place[first]] |= played_[i];
            continue;
        }
        place[i] = kept;
        texts_[kept] = texts_[i];
        paths_[kept] = paths_[i];
        played_[kept] = played_[i];
        rowMarked_[kept] = rowMarked_[i];
        seconds_[kept] = seconds_[i];
        total += seconds_[kept];
        ++kept;
    }
    // Asked while count_ is still the old count, which is also the size of place; an index outside
    // the list stays as it is.
    if (HasRow(current_)) current_ = place[current_];
    count_ = kept;
    totalSeconds_ = total;
    return place;
}

int32_t TrackStore::UnplayedCount() const {
    if (unplayedStale_) {
        unplayed_.Rebuild(played_, count_);
        unplayedStale_ = false;
    }
    return unplayed_.Count();
}

int32_t TrackStore::NthUnplayed(int32_t r) const {
    // Called for its rebuild, so that Nth works on an index that is up to date.
    UnplayedCount();
    return unplayed_.Nth(r);
}

void TrackStore::SelectCurrent(int row) {
    current_ = row;
    currentPath_ = row >= 0 ? paths_[row] : std::string();
}

std::vector<int32_t> EveryEntry(int32_t count) {
    std::vector<int32_t> entries(static_cast<size_t>(std::max(count, 0)));
    std::iota(entries.begin(), entries.end(), 0);
    return entries;
}
