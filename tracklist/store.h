#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxEntries = 10001;

// Appended to a list row when its entry is marked as played.
extern const char* const PlayedMarker;

// The one in-memory track list: parallel arrays of MaxEntries slots with the
// count, the current entry and the total estimated playing time. Slots from
// EntryCount upwards keep whatever earlier lists left there.
struct TrackStore {
    std::vector<std::string> Entries = std::vector<std::string>(MaxEntries);
    std::vector<std::string> Paths = std::vector<std::string>(MaxEntries);
    std::vector<uint8_t> Played = std::vector<uint8_t>(MaxEntries);
    int32_t EntryCount = 0;
    int32_t CurrentIndex = 0;
    std::string CurrentPath;
    // Seconds found by searches. Never wrapped, so long lists show their true total.
    uint64_t TotalSeconds = 0;

    bool Full() const { return EntryCount >= MaxEntries; }
    // The display texts of the entries, as the list shows them.
    const std::string* Rows() const { return Entries.data(); }
    void ClearPlayedMarks();
    // Before a search or a play list adds entries: unless they are appended,
    // the list starts empty, unmarked and without a total.
    void StartList(bool append);
    // The entry at the row becomes the current one; no entry (-1) leaves no current path.
    void SelectCurrent(int row);
    // Marks the entry as played; the row text gets the marker unless it has one.
    // Returns the row text to show.
    std::string MarkPlayed(int i, const std::string& rowText);
    // The reverse: the entry unmarked, and its display text without the
    // marker's last four characters when it ends in a marker. Returns the text to show.
    const std::string& Unmark(int i);
};
