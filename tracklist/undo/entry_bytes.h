#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tracklist/store.h"

// The memory a kept text or entry takes, estimated: its characters and its record.
inline size_t BytesOf(const std::string& text) { return sizeof(std::string) + text.size(); }
inline size_t BytesOf(const StoredEntry& entry) {
    return sizeof(StoredEntry) + entry.text.size() + entry.path.size();
}
// The same for the entry at the row, without taking it out.
inline size_t BytesOf(const TrackStore& store, int32_t i) {
    return sizeof(StoredEntry) + store.Text(i).size() + store.Path(i).size();
}
