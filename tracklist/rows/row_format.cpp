/*
 * Parses a row format into a flat list of pieces in one pass from left to right. ReadRowFormat
 * steps through the text, ReadRowChar picks the handler for each character, and the handlers share
 * one RowFormatReading. A handler reports trouble by setting its error, which ends the loop, so
 * the first error found is the one shown.
 */
#include "tracklist/rows/row_format.h"

#include "tracklist/rows/row_fields.h"

const char* const kDefaultRowFormat = "[%artist% - ]%title%";

namespace {

// The format's pieces as they are read, and the optional parts still open.
struct RowFormatReading {
    std::vector<RowPiece> pieces;
    // Indexes into pieces, innermost part last; they stay good when the vector grows, as pointers
    // would not.
    std::vector<size_t> open;
    std::string error;
};

void AddRowText(RowFormatReading& reading, char c) {
    if (reading.pieces.empty() || reading.pieces.back().kind != RowPiece::Kind::Text) reading.pieces.emplace_back();
    reading.pieces.back().text += c;
}

// The field whose name starts after the "%" at `at`; `at` moved to its closing "%".
void ReadRowField(const std::string& text, size_t& at, RowFormatReading& reading) {
    const size_t close = text.find('%', at + 1);
    if (close == std::string::npos) {
        reading.error = "A % is not closed";
        return;
    }
    const std::string name = text.substr(at + 1, close - at - 1);
    // The caller's ++at then steps past the closing percent sign.
    at = close;
    RowPiece piece;
    piece.kind = RowPiece::Kind::Field;
    if (name.empty())
        AddRowText(reading, '%');
    else if (RowFieldNamed(name, piece.field))
        reading.pieces.push_back(piece);
    else
        reading.error = "Unknown field %" + name + "%";
}

void CloseOptional(RowFormatReading& reading) {
    if (reading.open.empty()) {
        reading.error = "A ] closes nothing";
        return;
    }
    // In "[%artist% - ]%title%" the part is piece 0 and holds pieces 1 and 2, so end becomes 3,
    // the index of the title.
    reading.pieces[reading.open.back()].end = reading.pieces.size();
    reading.open.pop_back();
}

void ReadRowChar(const std::string& text, size_t& at, RowFormatReading& reading) {
    switch (text[at]) {
        case '%': ReadRowField(text, at, reading); break;
        case ']': CloseOptional(reading); break;
        case '[':
            reading.open.push_back(reading.pieces.size());
            reading.pieces.push_back({RowPiece::Kind::Optional, "", RowField::Title, 0});
            break;
        default: AddRowText(reading, text[at]);
    }
}

}  // namespace

RowFormat ReadRowFormat(const std::string& text) {
    RowFormatReading reading;
    for (size_t at = 0; at < text.size() && reading.error.empty(); ++at) ReadRowChar(text, at, reading);
    if (reading.error.empty() && !reading.open.empty()) reading.error = "A [ is not closed";
    if (reading.error.empty()) return {std::move(reading.pieces), ""};
    // This recursion stops after one step because the default format reads without error; a broken
    // default would recurse without end.
    RowFormat fallback = ReadRowFormat(kDefaultRowFormat);
    fallback.error = reading.error;
    return fallback;
}
