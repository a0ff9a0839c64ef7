/*
 * Hands LinesInPieces a writer that appends one row per index; it shares ownership of the index
 * list but only refers to the store.
 */
#include "tracklist/text_export.h"

#include <memory>

#include "tracklist/file_text.h"

FilePieces TextFilePieces(const TrackStore& store, std::vector<int32_t> entries, const CodePage& cp) {
    auto rows = std::make_shared<const std::vector<int32_t>>(std::move(entries));
    return LinesInPieces(
        rows->size(), [&store, rows](size_t i, std::string& out) { store.AppendRow((*rows)[i], out); }, cp);
}
