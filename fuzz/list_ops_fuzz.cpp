// "Format text", "Sort MP3's", "DEL" and "Remove duplicates" on any texts. The
// input: one byte of check boxes, the count field up to the first line feed,
// then the display texts, one per line, which are the paths too for "Remove
// duplicates"; the last byte picks the row to delete.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/run_error.h"
#include "platform/text_path.h"
#include "tracklist/duplicates.h"
#include "tracklist/sort.h"
#include "tracklist/format.h"
#include "tracklist/sort_key.h"
#include "tests/support/mem_codepage.h"

namespace {

constexpr size_t kMostTexts = 300;

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() < kMostTexts) {
        const size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

FormatOptions OptionsOf(uint8_t boxes, const std::string& count) {
    return {(boxes & 1) != 0, (boxes & 2) != 0, (boxes & 4) != 0, (boxes & 8) != 0,
            (boxes & 16) != 0, (boxes & 32) != 0, count};
}

std::vector<std::string> Texts(const TrackStore& store) {
    return {store.Texts(), store.Texts() + store.Count()};
}

// Each path names the text's place before the sort, so the pairs can be followed.
void Fill(TrackStore& store, const std::vector<std::string>& texts) {
    store.Clear();
    store.ClearPlayedMarks();
    for (size_t i = 0; i < texts.size(); ++i) {
        store.Add(std::to_string(i), texts[i], 0);
        if (i % 2) store.Mark(static_cast<int>(i));
    }
}

void Format(TrackStore& store, const FormatOptions& options) {
    const std::vector<std::string> before = Texts(store);
    try {
        FormatEntries(store, options);
    } catch (const RunError&) {
        FUZZ_CHECK(Texts(store) == before);  // a bad count changes nothing
    }
}

void Sort(TrackStore& store) {
    const std::vector<std::string> before = Texts(store);
    const MemCodePage cp;
    SortEntries(store, cp);
    const std::vector<std::string> after = Texts(store);
    const SortKeyList keys = SortKeys(after.data(), static_cast<int32_t>(after.size()), cp);
    for (int32_t k = 1; k < static_cast<int32_t>(after.size()); ++k) FUZZ_CHECK(!(keys.Key(k) < keys.Key(k - 1)));
    for (int32_t k = 0; k < store.Count(); ++k) {
        const size_t from = std::stoul(store.Path(k));
        FUZZ_CHECK(before[from] == after[k]);
        FUZZ_CHECK(static_cast<size_t>(store.Played(k)) == from % 2);
    }
}

void Delete(TrackStore& store, int row) {
    std::vector<std::string> expected = Texts(store);
    const bool inside = row >= 0 && row < store.Count();
    if (!expected.empty()) expected.erase(inside ? expected.begin() + row : expected.end() - 1);
    store.Remove(row);
    FUZZ_CHECK(Texts(store) == expected);
}

// The texts as paths: what stays is each first of its path in any letter case, in order.
void RemoveCopies(TrackStore& store) {
    std::vector<std::string> firsts;
    for (int32_t i = 0; i < store.Count(); ++i) {
        const std::string key = LowerCase(store.Text(i));
        if (std::find(firsts.begin(), firsts.end(), key) == firsts.end()) firsts.push_back(key);
    }
    const std::vector<std::string> texts = Texts(store);
    store.Clear();
    for (const std::string& text : texts) store.Add(text, text, 1);
    const int32_t before = store.Count();
    const DuplicatesRemoved outcome = RemoveDuplicates(store);
    FUZZ_CHECK(store.Count() == before - outcome.removed);
    FUZZ_CHECK(store.Count() <= static_cast<int32_t>(firsts.size()));  // "." and ".." may join more
    for (int32_t i = 0; i < store.Count(); ++i)
        for (int32_t j = 0; j < i; ++j) FUZZ_CHECK(!SameNoCase(store.Path(i), store.Path(j)));
    FUZZ_CHECK(outcome.removed == 0 || store.TotalSeconds() == static_cast<uint64_t>(store.Count()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 2);
    std::vector<std::string> parts = Split(rest);
    const std::string count = parts.front();
    parts.erase(parts.begin());
    static TrackStore store;  // one for every run: Fill overwrites every slot the run uses
    Fill(store, parts);
    Format(store, OptionsOf(data[0], count));
    Sort(store);
    Delete(store, static_cast<int8_t>(data[size - 1]));
    RemoveCopies(store);
    return 0;
}
