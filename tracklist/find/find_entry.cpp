/*
 * Builds the single folded text that a list entry is matched against, so that folding is paid once
 * and not for each query. The row, the path and the tags are appended one after another, and each
 * part's end is recorded as it is written. The path's folder and extension are then located in the
 * folded bytes, because folding can shift offsets from those of the original path.
 */
#include "tracklist/find/find_entry.h"

#include "platform/text_path.h"
#include "tracklist/find/fold_text.h"

namespace {

constexpr size_t kMostYearTagDigits = 4;

// Reads at most four leading digits, so "1994-05-01" gives 1994 and "May 1994" gives 0, the value
// for no year.
uint32_t LeadingYear(const std::string& year) {
    uint32_t number = 0;
    for (size_t i = 0; i < year.size() && i < kMostYearTagDigits && IsDigit(year[i]); ++i)
        number = number * 10 + static_cast<uint32_t>(year[i] - '0');
    return number;
}

// The end is taken before the line end is added, so the next part starts at ends[part] + 1. The
// line end also keeps a word that holds none from matching across two parts.
void AppendPart(FoldedEntry& entry, size_t part, const std::string& text) {
    AppendFoldedForFind(entry.text, text);
    entry.ends[part] = static_cast<uint32_t>(entry.text.size());
    entry.text += '\n';
}

// Where the folder and the extension lie in the path's folded part, from `start` to `end`.
void MarkPathParts(FoldedEntry& entry, size_t start, size_t end) {
    const std::string_view path = std::string_view(entry.text).substr(start, end - start);
    const size_t slash = path.find_last_of("\\/");
    const size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    entry.folderEnd = static_cast<uint32_t>(start + name);
    // A dot before the file name belongs to a folder: "c:\a.b\song" has no extension, so extAt is
    // the path's end and the extension reads as empty.
    entry.extAt = static_cast<uint32_t>(dot == std::string_view::npos || dot < name ? end : start + dot + 1);
}

}  // namespace

FoldedEntry FoldFindEntry(const std::string& row, const std::string& path, const TagTexts& tags, uint64_t seconds) {
    FoldedEntry entry;
    size_t size = row.size() + path.size() + 2 + kTagFieldCount;
    for (size_t k = 0; k < kTagFieldCount; ++k) size += TagText(tags, kTagFields[k]).size();
    entry.text.reserve(size);
    AppendPart(entry, kFoundRow, row);
    const size_t pathStart = entry.text.size();
    AppendPart(entry, kFoundPath, path);
    MarkPathParts(entry, pathStart, entry.ends[kFoundPath]);
    for (size_t k = 0; k < kTagFieldCount; ++k) AppendPart(entry, kFoundTags + k, TagText(tags, kTagFields[k]));
    entry.year = LeadingYear(tags.Year);
    entry.seconds = seconds;
    return entry;
}
