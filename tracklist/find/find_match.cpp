/*
 * Tests folded entries against a query that has been read, without folding anything again. Each
 * term is turned into either a substring search in one part of the entry's text, an exact
 * comparison or a number range, and the first term that fails rejects the entry. The slice
 * function does the walking over the list, and the whole filter is one slice as long as the list.
 */
#include "tracklist/find/find_match.h"

#include <algorithm>
#include <string_view>

namespace {

// The folded part of the entry's text from `start` to `end`.
std::string_view EntryPart(const FoldedEntry& entry, size_t start, size_t end) {
    return std::string_view(entry.text).substr(start, end - start);
}

std::string_view EntryPart(const FoldedEntry& entry, size_t part) {
    // The 1 skips the line end after the previous part. With ends of 4 and 10, part 1 is the five
    // bytes from 5 up to 10.
    const size_t start = part == 0 ? 0 : entry.ends[part - 1] + 1;
    return EntryPart(entry, start, entry.ends[part]);
}

std::string_view TagPart(const FoldedEntry& entry, TagField field) {
    // Relies on the tags having been appended in the order of TagField's values.
    return EntryPart(entry, kFoundTags + static_cast<size_t>(field));
}

bool Holds(std::string_view text, const std::string& word) { return text.find(word) != std::string_view::npos; }

bool InRange(uint64_t value, const FindTerm& term) { return value >= term.low && value <= term.high; }

bool MatchesTerm(const FindTerm& term, const FoldedEntry& entry) {
    switch (term.field) {
        case FindField::Anywhere: return Holds(entry.text, term.text);
        case FindField::Title: return Holds(TagPart(entry, TagField::Title), term.text);
        case FindField::Artist: return Holds(TagPart(entry, TagField::Artist), term.text);
        case FindField::Album: return Holds(TagPart(entry, TagField::Album), term.text);
        case FindField::AlbumArtist: return Holds(TagPart(entry, TagField::AlbumArtist), term.text);
        case FindField::Genre: return Holds(TagPart(entry, TagField::Genre), term.text);
        // Stops at folderEnd, so a word found only in the file name does not match; the last slash
        // itself is still included.
        case FindField::Folder: return Holds(EntryPart(entry, entry.ends[kFoundRow] + 1, entry.folderEnd), term.text);
        case FindField::Ext: return EntryPart(entry, entry.extAt, entry.ends[kFoundPath]) == term.text;
        // Year 0 means the tag gave none. Without this check "year:0-1990" would also match every
        // entry that has no year.
        case FindField::Year: return entry.year != 0 && InRange(entry.year, term);
        case FindField::Length: break;
    }
    return InRange(entry.seconds, term);
}

}  // namespace

bool MatchesFindQuery(const FindQuery& query, const FoldedEntry& entry) {
    if (!query.error.empty()) return false;
    for (const FindTerm& term : query.terms)
        if (!MatchesTerm(term, entry)) return false;
    return true;
}

size_t ContinueFind(const FindQuery& query, const std::vector<FoldedEntry>& entries, size_t from, size_t most,
                    std::vector<uint32_t>& shown) {
    // Returning the size tells a caller that loops on the index that nothing is left, for an
    // unreadable query too.
    if (!query.error.empty() || from >= entries.size()) return entries.size();
    // Taking the minimum with what is left avoids an overflow of from + most. From 4096 of 5000
    // entries with a most of 4096, the slice ends at 5000.
    const size_t end = from + std::min(most, entries.size() - from);
    for (size_t i = from; i < end; ++i)
        if (MatchesFindQuery(query, entries[i])) shown.push_back(static_cast<uint32_t>(i));
    return end;
}

std::vector<uint32_t> EntriesFound(const FindQuery& query, const std::vector<FoldedEntry>& entries) {
    std::vector<uint32_t> shown;
    ContinueFind(query, entries, 0, entries.size(), shown);
    return shown;
}
