// The list's filter: queries read from the text typed, matched against a list
// of entries folded once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracklist/find/find_match.h"

namespace {

struct Listed {
    const char* row;
    const char* path;
    TagTexts tags;
    uint64_t seconds;
};

const Listed kListed[] = {
    {"Pink Floyd - Time", "c:\\music\\Pink Floyd\\The Dark Side of the Moon\\04 Time.flac",
     {"Time", "Pink Floyd", "The Dark Side of the Moon", "Pink Floyd", "Progressive Rock", "1973", "4"}, 413},
    {"Bj\xC3\xB6rk - J\xC3\xB3ga", "c:\\music\\Bj\xC3\xB6rk\\Homogenic\\J\xC3\xB3ga.mp3",
     {"J\xC3\xB3ga", "Bj\xC3\xB6rk", "Homogenic", "", "Electronic", "1997", "2"}, 305},
    {"F\xC3\xBCr \xC3\x89lise", "d:\\Sammlung\\Stra\xC3\x9F" "e\\F\xC3\xBCr \xC3\x89lise.ogg",
     {"F\xC3\xBCr Elise", "Ludwig van Beethoven", "Klavierst\xC3\xBC" "cke", "", "Classical", "1810", ""}, 175},
    {"track01.MP3", "c:\\music\\untagged\\track01.MP3", {}, 90},
    {"Side Project - Dark Matter", "c:\\music\\Dark Side\\matter.wav",
     {"Dark Matter", "Side Project", "Re:Mixes", "", "Rock", "1999", "1"}, 3605},
    {"\xCE\x91\xCE\x9B\xCE\xA6\xCE\x91 - \xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90",  // ΑΛΦΑ - МОСКВА
     "c:\\music\\greek.mp3",
     {"\xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90", "\xCE\x91\xCE\x9B\xCE\xA6\xCE\x91", "", "", "", "", ""}, 200},
};

std::vector<FoldedEntry> FoldedList() {
    std::vector<FoldedEntry> entries;
    for (const Listed& e : kListed) entries.push_back(FoldFindEntry(e.row, e.path, e.tags, e.seconds));
    return entries;
}

struct FindCase {
    const char* typed;
    std::vector<uint32_t> found;
    const char* error = "";
};

const FindCase kFindCases[] = {
    // Words: each must match somewhere in the row, the path or a tag, in any order, case and accents aside.
    {"", {0, 1, 2, 3, 4, 5}},
    {"   ", {0, 1, 2, 3, 4, 5}},
    {"floyd", {0}},
    {"FLOYD time", {0}},
    {"time floyd", {0}},
    {"floyd j\xC3\xB3ga", {}},
    {"moon", {0}},
    {"bjork", {1}},
    {"BJ\xC3\x96RK", {1}},
    {"strasse", {2}},
    {"elise", {2}},
    {"fur", {2}},
    {"klavierstucke", {2}},
    {"\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1", {5}},              // αλφα
    {"\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", {5}},  // москва
    {"track01", {3}},
    {"1997", {1}},
    {"dark", {0, 4}},
    // Phrases in quotes: the words together, in their order; a quote left open runs to the end.
    {"side dark", {0, 4}},
    {"\"dark side\"", {0, 4}},
    {"\"side dark\"", {}},
    {"\"dark side", {0, 4}},
    {"\"dark matter\" \"side project\"", {4}},
    // Fields: the word or phrase after the field's name, in that field alone.
    {"artist:floyd", {0}},
    {"artist:side", {4}},
    {"ARTIST:Side", {4}},
    {"title:dark", {4}},
    {"artist:\"pink floyd\"", {0}},
    {"\"artist:pink\"", {}},
    {"album:moon", {0}},
    {"albumartist:floyd", {0}},
    {"genre:rock", {0, 4}},
    {"folder:music", {0, 1, 3, 4, 5}},
    {"folder:time", {}},
    {"folder:\"dark side\"", {0, 4}},
    {"folder:sammlung elise", {2}},
    {"ext:flac", {0}},
    {"ext:mp3", {1, 3, 5}},
    {"ext:.MP3", {1, 3, 5}},
    {"ext:mp", {}},
    {"artist:", {0, 1, 2, 3, 4, 5}},
    {"floyd ext:", {0}},
    {"re:mix", {4}},
    // Years and ranges of them, ends in either order.
    {"year:1997", {1}},
    {"year:1990-1999", {1, 4}},
    {"year:1999-1990", {1, 4}},
    {"year:1973 floyd", {0}},
    {"year:2000-2099", {}},
    // The playing time.
    {"len>5:00", {0, 1, 4}},
    {"len>6:53", {4}},
    {"len>=6:53", {0, 4}},
    {"len<1:30", {}},
    {"len<=1:30", {3}},
    {"len<3", {2, 3}},
    {"len>1:00:00", {4}},
    {"len<0:00", {}},
    {"len>5:00 len<7:00", {0, 1}},
    {"LEN>=1:00:05", {4}},
    {"floyd len>", {0}},
    // A term that cannot be read: the query says which, and matches nothing.
    {"len>abc", {}, "Cannot read len>abc"},
    {"floyd len>3:5", {}, "Cannot read len>3:5"},
    {"len>3:60", {}, "Cannot read len>3:60"},
    {"len>1:2:03", {}, "Cannot read len>1:2:03"},
    {"len>1:00:00:00", {}, "Cannot read len>1:00:00:00"},
    {"LEN<x", {}, "Cannot read LEN<x"},
    {"year:19x", {}, "Cannot read year:19x"},
    {"year:1990-", {}, "Cannot read year:1990-"},
    {"year:12345", {}, "Cannot read year:12345"},
    {"dark year:\"19 90\"", {}, "Cannot read year:\"19 90\""},
};

}  // namespace

TEST(FindTest, EachQueryFindsItsEntries) {
    const std::vector<FoldedEntry> entries = FoldedList();
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(c.typed);
        const FindQuery query = ReadFindQuery(c.typed);
        EXPECT_EQ(query.error, c.error);
        EXPECT_EQ(EntriesFound(query, entries), c.found);
    }
}

// The filter cut into slices finds what it finds at once, and an unreadable query is done at its first slice.
TEST(FindTest, AFilterInSlicesFindsTheSameEntries) {
    const std::vector<FoldedEntry> entries = FoldedList();
    for (const char* typed : {"", "dark", "ext:mp3", "len>abc"}) {
        const FindQuery query = ReadFindQuery(typed);
        for (const size_t most : {1, 2, 4, 100}) {
            SCOPED_TRACE(std::string(typed) + " in slices of " + std::to_string(most));
            std::vector<uint32_t> shown;
            size_t slices = 0;
            for (size_t from = 0; from < entries.size(); ++slices) {
                const size_t next = ContinueFind(query, entries, from, most, shown);
                EXPECT_EQ(next, query.error.empty() ? std::min(from + most, entries.size()) : entries.size());
                from = next;
            }
            EXPECT_EQ(shown, EntriesFound(query, entries));
            EXPECT_EQ(slices, query.error.empty() ? (entries.size() + most - 1) / most : 1u);
            EXPECT_EQ(ContinueFind(query, entries, entries.size(), most, shown), entries.size());
            EXPECT_EQ(shown, EntriesFound(query, entries)) << "nothing past the end";
        }
    }
}
