#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tracklist/unplayed_index.h"

// The most entries a list holds.
constexpr int32_t MaxEntries = 1000000;

// One entry taken out of the list or put back in: everything of it but the
// marker playback put behind its row.
struct StoredEntry {
    std::string text;
    std::string path;
    uint8_t played = 0;
    uint64_t seconds = 0;
};

// The entries 0 to count - 1, in order: a whole list as the commands that
// take some of its entries take it.
std::vector<int32_t> EveryEntry(int32_t count);

// Appended to a list row when its entry is marked as played.
extern const char* const PlayedMarker;

// The one in-memory track list: slots of display text, path and played mark,
// as many as the longest list it held (at most its capacity), the count, the
// current entry and the total playing time found. Slots from Count() upwards
// keep whatever earlier lists left there, so an entry added later takes over
// the mark of its slot.
//
// The list box shows row i as Text(i); playback marks a row by putting the
// marker behind it in the list only, which Row(i) includes, until the rows are
// shown again from the texts (DropRowMarkers).
class TrackStore {
public:
    // A store of a smaller capacity than MaxEntries is for tests of the edge.
    explicit TrackStore(int32_t capacity = MaxEntries) : capacity_(capacity) {}

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return capacity_; }
    bool Full() const { return count_ >= capacity_; }
    bool HasRow(int i) const { return i >= 0 && i < count_; }
    const std::string& Text(int i) const { return texts_[i]; }
    const std::string* Texts() const { return texts_.data(); }
    const std::string& Path(int i) const { return paths_[i]; }
    bool Played(int i) const { return played_[i] != 0; }
    // The entries not marked as played, and the r-th of them (from 0), found
    // without passing over the played ones.
    int32_t UnplayedCount() const;
    int32_t NthUnplayed(int32_t r) const;
    // The playing time the entry was listed with.
    uint64_t Seconds(int i) const { return seconds_[i]; }
    // Row i as the list shows it.
    std::string Row(int i) const { return rowMarked_[i] ? texts_[i] + PlayedMarker : texts_[i]; }
    // The same appended to a text.
    void AppendRow(int i, std::string& out) const {
        out += texts_[i];
        if (rowMarked_[i]) out += PlayedMarker;
    }
    std::vector<std::string> Rows() const;
    int32_t Current() const { return current_; }
    const std::string& CurrentPath() const { return currentPath_; }
    // Seconds of the entries found. Never wrapped, so long lists show their true total.
    uint64_t TotalSeconds() const { return totalSeconds_; }

    // The markers playback put behind rows are gone: every row is its text
    // again, as the list is shown anew.
    void DropRowMarkers();

    // Before a search or a play list adds entries: unless they are appended,
    // the list starts empty, unmarked and without a total.
    void StartList(bool append);
    // Appends an entry of that many seconds, added to the total; it keeps its
    // slot's played mark. False, and nothing added, when the list is full.
    bool Add(const std::string& path, const std::string& text, uint64_t seconds);
    // The same, taking the strings' storage where the slot's own is too small for them.
    bool Add(std::string&& path, std::string&& text, uint64_t seconds);
    // Removes the entry at the row; a row outside the list removes the last
    // entry. Nothing on an empty list. The vacated slot keeps what it held.
    void Remove(int row);
    // Room for that many entries in all (at most the capacity), made at once:
    // a list known to grow that far is not moved as it grows.
    void Reserve(int32_t entries);
    // An empty list without a total; the slots keep their marks.
    void Clear() {
        unplayedStale_ = true;
        count_ = 0;
        totalSeconds_ = 0;
    }
    // Removes the entries at the rows (ascending, each a row of the list) in
    // one pass; what stays keeps its order and its marks. The vacated slots
    // keep their played marks, and one row's vacated slot everything it held.
    // Returns the removed entries, in the rows' order.
    std::vector<StoredEntry> RemoveRows(const std::vector<int32_t>& rows);
    // The reverse: each entry put back at its row (ascending, rows of the list
    // afterwards), the entries between moved down to make room.
    void InsertRows(const std::vector<int32_t>& rows, std::vector<StoredEntry> entries);
    // The count entries from row at replaced with those given; returns the replaced ones.
    std::vector<StoredEntry> Splice(int32_t at, int32_t count, std::vector<StoredEntry> entries);
    // The entry at the row as it is stored.
    StoredEntry Entry(int i) const { return {texts_[i], paths_[i], played_[i], seconds_[i]}; }
    // The entry listed with another playing time, and the text that shows it; the total follows.
    void Retime(int i, uint64_t seconds, std::string&& text) {
        totalSeconds_ = totalSeconds_ - seconds_[i] + seconds;
        seconds_[i] = seconds;
        texts_[i] = std::move(text);
    }
    // Exchanges the entry's text with the one given.
    void SwapText(int i, std::string& text) { texts_[i].swap(text); }

    // Whether playback put the marker behind the row, and putting it back there.
    bool RowMarked(int i) const { return rowMarked_[i] != 0; }
    void MarkRow(int i) { rowMarked_[i] = 1; }
    // Every slot unmarked, every row without the marker playback put there.
    void ClearPlayedMarks();
    // The played marks of the entries alone, their rows and texts left as they are.
    void SetPlayed(const std::vector<int32_t>& rows, bool played) {
        unplayedStale_ = true;
        for (const int32_t i : rows) played_[i] = played ? 1 : 0;
    }
    // Marks the entry as played; its row gets the marker unless it ends in one.
    void Mark(int i);
    // The reverse: the entry unmarked, and its text without the marker's last
    // four characters when it ends in a marker; the row shows the text.
    void Unmark(int i);
    // The entries in the order given, a permutation of them: order[k] is the
    // entry that goes to place k.
    void Reorder(const std::vector<int32_t>& order);
    // Only the entries given, in that order: order[k] is the entry that goes to
    // place k. Marks go with their entries, the current entry follows its own
    // (or is the first when it is not kept), and the total is theirs.
    void Keep(const std::vector<int32_t>& order);
    // Removes each entry that sameAs folds into an earlier one (sameAs[i] < i;
    // sameAs[i] == i keeps entry i). What stays keeps its order and its marks and
    // takes the played marks of the entries folded into it; the current index
    // follows its entry, or the one it was folded into; the total becomes the
    // seconds of what stays. The vacated slots keep what they held. Returns each
    // entry's place in the list afterwards.
    std::vector<int32_t> Fold(const std::vector<int32_t>& sameAs);
    // Changes the texts of the entries (not of the slots past them) in place.
    template <class Edit>
    void EditTexts(Edit edit) {
        for (int32_t i = 0; i < count_; ++i) edit(texts_[i]);
    }

    // The entry at the row becomes the current one; no entry (-1) leaves no current path.
    void SelectCurrent(int row);
    // Where playback goes on from, without changing the current path (any index, as a state file gives it).
    void SetCurrentIndex(int32_t index) { current_ = index; }
    // The current entry and the total exactly as given, whatever the list holds.
    void RestoreCurrent(int32_t index, const std::string& path, uint64_t totalSeconds) {
        current_ = index;
        currentPath_ = path;
        totalSeconds_ = totalSeconds;
    }

private:
    template <class String>
    bool Append(String&& path, String&& text, uint64_t seconds);
    // Slot i given up, and filled with an entry (its row unmarked); slots are added up to it.
    StoredEntry TakeEntry(int i);
    void PutEntry(int i, StoredEntry&& entry);
    // The entries given moved to the front in that order (order[k] to place k).
    void Gather(const std::vector<int32_t>& order);
    // Slot from's entry and row mark moved to slot to.
    void MoveSlot(int from, int to);
    // At least that many slots.
    void Grow(int32_t slots);

    std::vector<std::string> texts_;
    std::vector<std::string> paths_;
    std::vector<uint8_t> played_;
    std::vector<uint8_t> rowMarked_;
    std::vector<uint64_t> seconds_;
    // Kept up to date by Mark and Unmark; any other change of the marks or the
    // entries builds it again when next asked.
    mutable UnplayedIndex unplayed_;
    mutable bool unplayedStale_ = true;
    int32_t capacity_;
    int32_t count_ = 0;
    int32_t current_ = 0;
    std::string currentPath_;
    uint64_t totalSeconds_ = 0;
};
