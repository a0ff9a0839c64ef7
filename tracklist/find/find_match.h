#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tracklist/find/find_entry.h"
#include "tracklist/find/find_query.h"

// Whether the entry matches every term of the query; an unreadable query matches no entry.
bool MatchesFindQuery(const FindQuery& query, const FoldedEntry& entry);

// A slice of a filter of the whole list, so that a long list is filtered a
// slice at a time and a new query drops the rest: appends to `shown` the index
// of each entry from `from` on, `most` entries at most, that matches; returns
// the index to go on from, entries.size() when the list is done.
size_t ContinueFind(const FindQuery& query, const std::vector<FoldedEntry>& entries, size_t from, size_t most,
                    std::vector<uint32_t>& shown);

// The indices of the entries the query matches, in their order: the whole filter at once.
std::vector<uint32_t> EntriesFound(const FindQuery& query, const std::vector<FoldedEntry>& entries);
