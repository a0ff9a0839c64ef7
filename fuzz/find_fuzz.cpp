// The list's find query and row format on any text: the input's first line is
// typed as a query, its second as a row format, the rest is an entry's path and
// tags. Neither reader throws; an unreadable query finds nothing and says why,
// a readable one finds the same in slices as at once; an unreadable format
// says why and shows rows by the default.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tracklist/find/find_match.h"
#include "tracklist/rows/row_format.h"

namespace {

// The input's lines, as many as there are fields to fill (the last takes the rest).
std::vector<std::string> Lines(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> lines(count);
    size_t line = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && line + 1 < count)
            ++line;
        else
            lines[line] += static_cast<char>(data[i]);
    }
    return lines;
}

void CheckQuery(const std::string& typed, const std::vector<FoldedEntry>& entries) {
    const FindQuery query = ReadFindQuery(typed);
    const std::vector<uint32_t> found = EntriesFound(query, entries);
    FUZZ_CHECK(query.error.empty() || (query.terms.empty() && found.empty()));
    std::vector<uint32_t> sliced;
    for (size_t from = 0; from < entries.size();) from = ContinueFind(query, entries, from, 1, sliced);
    FUZZ_CHECK(sliced == found);
}

void CheckFormat(const std::string& text, const TagTexts& tags, const std::string& path) {
    const RowFormat format = ReadRowFormat(text);
    const std::string row = RowByTags(format, tags, path);
    if (format.error.empty()) return;
    FUZZ_CHECK(row == RowByTags(ReadRowFormat(kDefaultRowFormat), tags, path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = Lines(data, size, 3 + kTagFieldCount);
    TagTexts tags;
    for (size_t k = 0; k < kTagFieldCount; ++k) TagText(tags, kTagFields[k]) = lines[3 + k];
    const std::vector<FoldedEntry> entries = {FoldFindEntry(lines[2], lines[2], tags, size),
                                              FoldFindEntry(lines[0], lines[1], TagTexts{}, 0)};
    CheckQuery(lines[0], entries);
    CheckFormat(lines[1], tags, lines[2]);
    return 0;
}
