#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tracklist/audio/tag_texts.h"

// The rows of the list shown by the tags of their files, as a format says:
// text as it is, fields between percent signs (%artist% %title% %album%
// %albumartist% %genre% %year% %track%, and of the path %filename% without its
// extension, %folder% the name of the folder that holds the file, %ext%
// without its dot), "%%" for a percent sign, and a part in square brackets
// that is left out when any field directly in it is empty ("[%track%. ]%title%").
// Field names take any letter case. An entry whose tags have neither a title
// nor an artist, or whose row comes out empty, shows its file name.

// "artist - title", without the dash where there is no artist.
extern const char* const kDefaultRowFormat;  // "[%artist% - ]%title%"

// The tags' fields in TagField's order, then those of the path.
enum class RowField : uint8_t { Title, Artist, Album, AlbumArtist, Genre, Year, Track, FileName, Folder, Ext };

struct RowPiece {
    enum class Kind : uint8_t { Text, Field, Optional };
    Kind kind = Kind::Text;
    std::string text;                  // Text
    RowField field = RowField::Title;  // Field
    size_t end = 0;                    // Optional: the index past the last piece of its part
};

// A format read once, to show every row by.
struct RowFormat {
    std::vector<RowPiece> pieces;
    // Not empty: why the format could not be read ("Unknown field %foo%"), to
    // show beside it; the pieces are then the default format's.
    std::string error;
};

RowFormat ReadRowFormat(const std::string& text);

// The row of the file at `path` whose tags are these.
std::string RowByTags(const RowFormat& format, const TagTexts& tags, const std::string& path);
