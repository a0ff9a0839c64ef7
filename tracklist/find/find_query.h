#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A query typed into the list's find field, read once and matched against
// every entry (see find_match.h).
//
// Every term must match, in any order. A term is a word, or a phrase in double
// quotes ("dark side"; a quote left open runs to the end), and matches where
// the entry's row, path or any of its tags holds it, letter case and accents
// aside. A term may narrow to one field: `artist:`, `title:`, `album:`,
// `albumartist:`, `genre:` and `folder:` (the path up to the file name) hold
// the word or phrase after them (`artist:"pink floyd"`); `ext:flac` is the
// file's extension, exactly; `year:1994` and `year:1990-1999` take the year of
// the tags; `len>3:00`, `len<1:30`, `len>=` and `len<=` the playing time, in
// m:ss, h:mm:ss (two digits after each colon) or whole minutes (`len>5`).
// Field names take any letter case. A word before a ":" that names no field is
// a plain word ("re:mix"), as is a field name in quotes; a field with nothing
// after it narrows nothing yet. A year or length that cannot be read makes the
// whole query unreadable: it says so, and matches nothing.

enum class FindField : uint8_t { Anywhere, Title, Artist, Album, AlbumArtist, Genre, Folder, Ext, Year, Length };

struct FindTerm {
    FindField field = FindField::Anywhere;
    std::string text;                     // folded: what the field must hold; Ext: what it must be
    uint64_t low = 0, high = UINT64_MAX;  // Year and Length: the range, both ends included
};

struct FindQuery {
    std::vector<FindTerm> terms;  // none: every entry matches
    std::string error;            // not empty: the term that could not be read, as "Cannot read len>abc"
};

FindQuery ReadFindQuery(const std::string& typed);
