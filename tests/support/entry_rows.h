#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/mem_form.h"

// One entry of the track list as tests set it up and read it back.
struct EntryRow {
    std::string text;
    std::string path;
    uint8_t played = 0;
    bool operator==(const EntryRow& other) const {
        return text == other.text && path == other.path && played == other.played;
    }
};

inline std::ostream& operator<<(std::ostream& out, const EntryRow& row) {
    return out << "{'" << row.text << "', '" << row.path << "', " << int(row.played) << "}";
}

// Makes the entries the list, in slots 0 upwards; the slots past them
// unmarked, the total and the current entry kept.
inline void SetEntries(TrackStore& store, const std::vector<EntryRow>& rows) {
    while (store.Count() > 0) store.Remove(-1);
    store.ClearPlayedMarks();
    for (const EntryRow& row : rows) {
        store.Add(row.path, row.text, 0);
        if (row.played) store.Mark(store.Count() - 1);
    }
}

// Fills the slots from 0 upwards, then makes the first count of them the list:
// the others keep what they hold, as a shorter list leaves them.
inline void SetSlots(TrackStore& store, const std::vector<EntryRow>& slots, int count) {
    SetEntries(store, slots);
    while (store.Count() > count) store.Remove(-1);
}

// Marks the slot as played, one past the list's end too; the list stays as it was
// (the slots between its end and this one get empty entries).
inline void MarkSlot(TrackStore& store, int slot) {
    const int count = store.Count();
    while (store.Count() <= slot) store.Add("", "", 0);
    store.Mark(slot);
    while (store.Count() > count) store.Remove(-1);
}

// The entries set and shown in the list box, as a search leaves them.
inline void PutEntries(MemForm& f, const std::vector<EntryRow>& rows) {
    SetEntries(f.Store, rows);
    f.Store.DropRowMarkers();
    f.ListBox1.Show(f.ListBox1Rows, f.Store.Count());
}

// Slots from..to-1 of the store.
inline std::vector<EntryRow> SlotsOf(const TrackStore& store, int from, int to) {
    std::vector<EntryRow> rows;
    for (int i = from; i < to; ++i)
        rows.push_back({store.Text(i), store.Path(i), static_cast<uint8_t>(store.Played(i) ? 1 : 0)});
    return rows;
}

inline std::vector<EntryRow> EntriesOf(const TrackStore& store) { return SlotsOf(store, 0, store.Count()); }

inline std::vector<std::string> PathsOf(const TrackStore& store) {
    std::vector<std::string> paths;
    for (int i = 0; i < store.Count(); ++i) paths.push_back(store.Path(i));
    return paths;
}

inline std::vector<std::string> TextsOf(const TrackStore& store) {
    return std::vector<std::string>(store.Texts(), store.Texts() + store.Count());
}
