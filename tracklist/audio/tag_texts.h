#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The texts of a file's tags that the list shows and finds by, in UTF-8. Each
// format's reader takes the first of each it meets: a field once set stays.
struct TagTexts {
    std::string Title, Artist, Album, AlbumArtist, Genre;
    std::string Year;   // the year alone where the tag gives a date that starts with one ("1994" of "1994-05-06")
    std::string Track;  // the track number as written, without a total ("3" of "3/12")
};

enum class TagField : uint8_t { Title, Artist, Album, AlbumArtist, Genre, Year, Track };
constexpr size_t kTagFieldCount = 7;
constexpr TagField kTagFields[kTagFieldCount] = {TagField::Title, TagField::Artist, TagField::Album,
                                                 TagField::AlbumArtist, TagField::Genre, TagField::Year,
                                                 TagField::Track};

// The field's text.
const std::string& TagText(const TagTexts& tags, TagField field);
std::string& TagText(TagTexts& tags, TagField field);

// Puts the text into the field when that is still empty: a year as its first
// four digits when it starts with four, a track number up to its "/".
void TakeTag(TagTexts& tags, TagField field, std::string text);
// Each field still empty takes the text of `from`'s.
void FillEmptyTags(TagTexts& tags, const TagTexts& from);
// Every field has its text: a reader need look no further.
bool HasEveryTag(const TagTexts& tags);
