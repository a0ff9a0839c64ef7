#include "tracklist/rows/row_format.h"

#include "platform/text_path.h"
#include "tracklist/rows/row_fields.h"

namespace {

// The pieces [from, to) appended to `row`; false when a field among them, not
// in an optional part of their own, is empty.
bool AppendRowPieces(const RowFormat& format, size_t from, size_t to, const TagTexts& tags, const std::string& path,
                     std::string& row) {
    bool whole = true;
    for (size_t i = from; i < to; ++i) {
        const RowPiece& piece = format.pieces[i];
        if (piece.kind == RowPiece::Kind::Text) {
            row += piece.text;
        } else if (piece.kind == RowPiece::Kind::Field) {
            const std::string text = RowFieldText(piece.field, tags, path);
            whole = whole && !text.empty();
            row += text;
        } else {
            std::string part;
            if (AppendRowPieces(format, i + 1, piece.end, tags, path, part)) row += part;
            i = piece.end - 1;
        }
    }
    return whole;
}

}  // namespace

std::string RowByTags(const RowFormat& format, const TagTexts& tags, const std::string& path) {
    if (tags.Title.empty() && tags.Artist.empty()) return FileNameOf(path);
    std::string row;
    AppendRowPieces(format, 0, format.pieces.size(), tags, path, row);
    return row.empty() ? FileNameOf(path) : row;
}
