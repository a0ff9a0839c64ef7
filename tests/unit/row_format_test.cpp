// Rows shown by the tags of their files, in the format typed for them.
#include <gtest/gtest.h>

#include <string>

#include "tracklist/rows/row_format.h"

namespace {

const TagTexts kWhole = {"Time", "Pink Floyd", "The Dark Side of the Moon", "Pink Floyd", "Progressive Rock",
                         "1973", "4"};
const TagTexts kTitleAndAlbum = {"Intro", "", "Debut", "", "", "", ""};
const TagTexts kTitleAndYear = {"Intro", "", "", "", "", "1993", ""};
const TagTexts kAlbumAlone = {"", "", "Debut", "", "", "", ""};
const TagTexts kNone = {};

const char* const kFlac = "c:\\music\\Pink Floyd\\Moon\\04 Time.flac";
const char* const kMp3 = "d:\\Bj\xC3\xB6rk\\01 Intro.mp3";

struct RowCase {
    const char* format;
    const TagTexts& tags;
    const char* path;
    const char* row;
    const char* error = "";
};

const RowCase kRowCases[] = {
    // The default: "artist - title", the separator left out with a missing artist.
    {kDefaultRowFormat, kWhole, kFlac, "Pink Floyd - Time"},
    {kDefaultRowFormat, kTitleAndAlbum, kMp3, "Intro"},
    // Neither a title nor an artist, or a row that comes out empty: the file name.
    {kDefaultRowFormat, kNone, kFlac, "04 Time.flac"},
    {"%album% (%year%)", kAlbumAlone, kMp3, "01 Intro.mp3"},
    {"[%album%]", kTitleAndYear, kMp3, "01 Intro.mp3"},
    // Every field, in any letter case.
    {"%ALBUM% (%Year%)", kWhole, kFlac, "The Dark Side of the Moon (1973)"},
    {"%albumartist% / %genre% / %track%", kWhole, kFlac, "Pink Floyd / Progressive Rock / 4"},
    {"%filename% (%ext%) in %folder%", kWhole, kFlac, "04 Time (flac) in Moon"},
    {"%folder%\\%filename%", kTitleAndAlbum, kMp3, "Bj\xC3\xB6rk\\01 Intro"},
    {"%filename%|%ext%|%folder%", kWhole, "c:\\music\\README", "README||music"},
    {"%filename%|%ext%", kWhole, "c:\\music\\.hidden", ".hidden|"},
    {"100%% %title%", kWhole, kFlac, "100% Time"},
    // Parts left out when a field directly in them is empty, nested ones apart.
    {"[%track%. ]%title%", kWhole, kFlac, "4. Time"},
    {"[%track%. ]%title%", kTitleAndAlbum, kMp3, "Intro"},
    {"%title%[ (%album%[, %year%])]", kWhole, kFlac, "Time (The Dark Side of the Moon, 1973)"},
    {"%title%[ (%album%[, %year%])]", kTitleAndAlbum, kMp3, "Intro (Debut)"},
    {"%title%[ (%album%[, %year%])]", kTitleAndYear, kMp3, "Intro"},
    {"[]%title%[ - %artist% - ]", kTitleAndAlbum, kMp3, "Intro"},
    // A format that cannot be read says why, and the default is shown.
    {"%artist", kWhole, kFlac, "Pink Floyd - Time", "A % is not closed"},
    {"%title% 100%", kWhole, kFlac, "Pink Floyd - Time", "A % is not closed"},
    {"%foo% - %title%", kWhole, kFlac, "Pink Floyd - Time", "Unknown field %foo%"},
    {"%file name%", kWhole, kFlac, "Pink Floyd - Time", "Unknown field %file name%"},
    {"[%track%. %title%", kWhole, kFlac, "Pink Floyd - Time", "A [ is not closed"},
    {"[[%track%]. %title%", kWhole, kFlac, "Pink Floyd - Time", "A [ is not closed"},
    {"%title%]", kWhole, kFlac, "Pink Floyd - Time", "A ] closes nothing"},
};

}  // namespace

TEST(RowFormatTest, EachFormatShowsItsRow) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(std::string(c.format) + " of " + c.path);
        const RowFormat format = ReadRowFormat(c.format);
        EXPECT_EQ(format.error, c.error);
        EXPECT_EQ(RowByTags(format, c.tags, c.path), c.row);
    }
}
