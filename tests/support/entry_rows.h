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

// Puts the entries into slots 0 upwards and shows them in the list box, as a
// search leaves them.
inline void PutEntries(MemForm& f, const std::vector<EntryRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        f.form.Store.Entries[i] = rows[i].text;
        f.form.Store.Paths[i] = rows[i].path;
        f.form.Store.Played[i] = rows[i].played;
    }
    f.form.Store.EntryCount = static_cast<int32_t>(rows.size());
    f.ListBox1.Fill(f.form.Store.Rows(), f.form.Store.EntryCount);
}

// Slots from..to-1 of the store.
inline std::vector<EntryRow> SlotsOf(const TrackStore& store, int from, int to) {
    std::vector<EntryRow> rows;
    for (int i = from; i < to; ++i) rows.push_back({store.Entries[i], store.Paths[i], store.Played[i]});
    return rows;
}

inline std::vector<EntryRow> EntriesOf(const TrackStore& store) { return SlotsOf(store, 0, store.EntryCount); }
